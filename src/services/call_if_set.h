#pragma once

#include <functional>
#include <utility>

namespace qm {

// Runs a callback that may be empty. It runs a copy, so the callback may replace itself.
template <class... Parameters>
void CallIfSet(std::function<void(Parameters...)> callback, auto&&... arguments) {
  if (callback) callback(std::forward<decltype(arguments)>(arguments)...);
}

}  // namespace qm
