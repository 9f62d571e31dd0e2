#pragma once

#include <concepts>
#include <utility>

namespace qm {

// Tells the scene tree that something it draws has changed, so that the next frame is listed again rather
// than taken to be the last one. Outside a run it does nothing.
void DrawnChanged();

// A public field of a drawing component. Writing another value tells the tree, as a setter would; writing the
// same value again, as an animation that has come to rest does, and reading it do not.
template <class T>
class Watched {
 public:
  Watched(T value = T()) : _value(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Watched(const Watched&) = default;
  Watched& operator=(const Watched& other) { return *this = other._value; }
  Watched& operator=(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == _value) return *this;
    }
    _value = std::move(value);
    DrawnChanged();
    return *this;
  }
  ~Watched() = default;

  operator const T&() const { return _value; }  // NOLINT(google-explicit-constructor)
  const T& operator*() const { return _value; }
  const T* operator->() const { return &_value; }
  // Changes a part of it: `change` is given a copy to change.
  template <class Change>
  void Update(Change&& change) {
    T value = _value;
    std::forward<Change>(change)(value);
    *this = std::move(value);
  }
  // For changing it in place, as a long list; tells the tree whatever is done with it.
  T& Edit() {
    DrawnChanged();
    return _value;
  }

 private:
  T _value;
};

}  // namespace qm
