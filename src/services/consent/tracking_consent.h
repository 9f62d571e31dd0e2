#pragma once

#include <functional>
#include <string_view>

#include "engine/render/text.h"
#include "platform/per_run.h"

namespace qm {

// The hook for a system's tracking-authorization dialog. This platform has none, so the callback is only
// kept; a port that has one calls OnIDFAStatus with the answer.
class IDFA : public Component {
 public:
  enum class Status { NOT_SUPPORTED, DENIED, AUTHORIZED, NOT_DETERMINED, RESTRICTED };

  static inline Ref<IDFA> instance;
  static inline std::function<void(Status)> OnIDFAStatus;

  static void RequestPopup(std::function<void(Status)> callback) { OnIDFAStatus = std::move(callback); }

 protected:
  void OnCreate() override;

 private:
  static inline const PerRun kReset{instance, OnIDFAStatus};
};

// Asks for tracking authorization and logs the answer.
class ATTiOSManager : public Component {
 public:
  void ShowPopup();
};

// Asks for tracking authorization and shows the answer in a label.
class ExampleATT : public Component {
 public:
  explicit ExampleATT(const Ref<Text>& attStatus) : _attStatus(attStatus) {}

  void ShowPopup();

 private:
  Ref<Text> _attStatus;
};

}  // namespace qm
