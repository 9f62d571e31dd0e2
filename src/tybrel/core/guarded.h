#pragma once

#include <mutex>

#include "platform/per_run.h"

namespace qm {

// Static state that several threads share: it can be reached only with its lock held, and it starts afresh
// with each run. Declare it at namespace scope.
//
//   state.Lock()->count += 1;         // held for the statement
//   const auto held = state.Lock();   // held for the scope
template <class T, class Mutex = std::mutex>
class Guarded {
 public:
  class Held {
   public:
    T* operator->() const { return &_value; }
    T& operator*() const { return _value; }

   private:
    friend class Guarded;
    Held(Mutex& mutex, T& value) : _lock(mutex), _value(value) {}

    std::scoped_lock<Mutex> _lock;
    T& _value;
  };

  Guarded() {
    PerRun::Calling([this] { *Lock() = T(); });
  }

  Held Lock() { return Held(_mutex, _value); }

 private:
  Mutex _mutex;
  T _value{};
};

}  // namespace qm
