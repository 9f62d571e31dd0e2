#pragma once

#include <string>

#include "platform/json.h"
#include "tybrel/records/data_wrapper.h"
#include "tybrel/tybrel_init.h"

namespace qm {

// The base of every record: the fields of its kind beside those that all records share. A record goes
// nowhere but onto the wire, so it holds its fields in wire form.
class VazMessage {
 public:
  // The collector address of its kind.
  std::string GetAPI() const;
  const Json& Fields() const { return _fields; }

  // Gives the record the next running number of its kind on this device, and readies it for sending.
  DataWrapper Wrap();

 protected:
  struct Kind {
    const char* className;
    const char* path;
    bool neverGivenUp = false;
  };

  explicit VazMessage(Kind kind);
  void SetFields(const Json& fields) { _fields.update(fields); }

 private:
  Kind _kind;
  Json _fields;
};

// The module that fixes the shared fields for the run. Records made before it carry them empty.
class TybrelMessageInit final : public ITybrelInit {
 public:
  void Init() override;
  int GetPriority() const override { return 99; }
  std::string Name() const override { return "TybrelMessageInit"; }
};

}  // namespace qm
