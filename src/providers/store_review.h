#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qm {

// A store's in-app review dialog: first requested, then launched. The store may skip the dialog and still
// report success.
class StoreReview {
 public:
  // Receives the name of the error, or nothing on success.
  using Callback = std::function<void(std::optional<std::string> error)>;

  virtual ~StoreReview() = default;

  virtual void RequestFlow(Callback onDone) = 0;
  virtual void LaunchFlow(Callback onDone) = 0;
};

}  // namespace qm
