#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qm {

// A record failed its checks.
class VazMessageException : public std::runtime_error {
 public:
  explicit VazMessageException(const std::string& fault)
      : runtime_error("Tybrel Log detect error : " + fault) {}
};

// Carries the failures behind it. A request that got no answer at all ends in one.
class AggregateException : public std::runtime_error {
 public:
  explicit AggregateException(std::vector<std::runtime_error> inner)
      : runtime_error(inner.empty() ? "" : inner.front().what()), InnerExceptions(std::move(inner)) {}

  std::vector<std::runtime_error> InnerExceptions;
};

class InvalidActionException : public std::runtime_error {
  using runtime_error::runtime_error;
};

class KeyNotFoundException : public std::runtime_error {
  using runtime_error::runtime_error;
};

class ThreadException : public std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace qm
