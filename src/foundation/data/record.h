#pragma once

// Makes a struct a record that record_json.h can read and write: the listed fields are its JSON members,
// under their own names and in this order.
#define QM_RECORD(...)                                                  \
  using IsRecord = void;                                                \
  void VisitMembers(auto&& visit) { visit(#__VA_ARGS__, __VA_ARGS__); } \
  void VisitMembers(auto&& visit) const { visit(#__VA_ARGS__, __VA_ARGS__); }
