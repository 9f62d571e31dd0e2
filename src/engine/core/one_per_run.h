#pragma once

#include <stdexcept>

namespace qm {

// The base of the engine's inner systems, which the Engine owns and the static facades reach.
template <class T>
class OnePerRun {
 public:
  OnePerRun(const OnePerRun&) = delete;
  OnePerRun& operator=(const OnePerRun&) = delete;

  static T& Current() {
    if (!current) throw std::logic_error("the engine is not running");
    return static_cast<T&>(*current);
  }
  static bool Exists() { return current != nullptr; }

 protected:
  OnePerRun() {
    if (current) throw std::logic_error("only one engine can run at a time");
    current = this;
  }
  ~OnePerRun() { current = nullptr; }

 private:
  static inline OnePerRun* current = nullptr;
};

}  // namespace qm
