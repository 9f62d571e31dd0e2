#pragma once

#include <mutex>
#include <string>

#include "platform/json.h"

namespace qm {

// A received value as text: a text as it is, "True" or "False", nothing for null, else its JSON.
std::string ConfigValueText(const Json& value);

// Converts a received value to bool, int, int64_t, float, double or std::string. Number texts count as
// numbers, and a fraction is rounded to the nearest whole, a tie to the even one. Throws std::runtime_error
// for a value that does not fit.
template <class T>
T ConvertConfigValue(const Json& value);

// A configuration value that the worker may set while the game reads it.
template <class T>
class ConfigField {
 public:
  explicit ConfigField(T value = {}) : _value(std::move(value)) {}

  T Get() const {
    const std::scoped_lock lock(_mutex);
    return _value;
  }
  void Set(T value) {
    const std::scoped_lock lock(_mutex);
    _value = std::move(value);
  }

 private:
  mutable std::mutex _mutex;
  T _value;
};

}  // namespace qm
