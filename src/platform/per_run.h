#pragma once

#include <functional>
#include <type_traits>

namespace qm {

// Ties static variables to one run of the app: when the run ends they get back the values they had when
// this object was made (a type that cannot be copied gets its default value). That is what lets a test
// quit the app and start it afresh in the same process. Every mutable static is listed in one:
//
//   static inline bool IsAnimating = false;
//   static inline int HintCostMultiplier = 1;
//   static inline const PerRun kReset{IsAnimating, HintCostMultiplier};
class PerRun {
 public:
  template <class... T>
  explicit PerRun(T&... variables) {
    (Track(variables), ...);
  }

  // For state that needs more than an assignment: `PerRun::Calling([] { ... })`.
  static PerRun Calling(std::function<void()> reset) {
    Add(std::move(reset));
    return PerRun();
  }

  // Ends the run for every tracked variable.
  static void ResetAll();

 private:
  static void Add(std::function<void()> reset);

  template <class T>
  static void Track(T& variable) {
    if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
      Add([&variable, first = variable] { variable = first; });
    } else {
      Add([&variable] { variable = T{}; });
    }
  }
};

}  // namespace qm
