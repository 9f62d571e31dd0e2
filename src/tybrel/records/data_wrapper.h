#pragma once

#include <string>

#include "platform/json.h"

namespace qm {

// What log lines show in place of a purchase token.
inline constexpr const char* kMaskedToken = "***";

// One record on its way to the collector. Its JSON form is the body of the request.
struct DataWrapper {
  std::string Data;  // the record's JSON text
  std::string URL;
  int FailCount = 0;
  bool Sent = false;  // a send has failed, and the next must wait for a game stop and continue
  bool neverGivenUp = false;

  // A saved wrapper starts afresh, and is aimed at the collector that is set now. Throws on a wrong form.
  static DataWrapper Restore(const Json& saved);
  Json ToJson() const;

  // Blocks for up to 5 seconds, and throws as TybrelNetUtils::DoRequest does.
  void Send() const;
  void OnSendFail();
  // Whether it deserves another try.
  bool IsLegal() const;
};

// An exception report for the collector.
struct VazException {
  std::string Message;

  // Returns at once; a pool job posts it, once.
  void Send() const;
};

}  // namespace qm
