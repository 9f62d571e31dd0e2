#pragma once

#include <string>

namespace qm {

// A module of the analytics component. TybrelMain starts the modules one after another.
class ITybrelInit {
 public:
  virtual ~ITybrelInit() = default;

  virtual void Init() = 0;
  // Smaller starts earlier.
  virtual int GetPriority() const = 0;
  virtual bool InitInMainThread() const { return false; }
  // For the log.
  virtual std::string Name() const = 0;
};

}  // namespace qm
