#pragma once

#include <utility>

namespace qm {

// Owns a file descriptor of the operating system and closes it.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : _number(number) {}
  Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(_number, other._number);
    return *this;
  }
  ~Descriptor();

  int Number() const { return _number; }
  explicit operator bool() const { return _number >= 0; }

 private:
  int _number;
};

}  // namespace qm
