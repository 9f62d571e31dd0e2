/*
 * Hands requests for tracking authorization to IDFA, with callbacks that write the name of the
 * answer to a log or a label.
 */
#include "services/consent/tracking_consent.h"

#include <array>

#include "foundation/core/log.h"
#include "platform/log.h"

namespace qm {
namespace {

std::string NameOf(IDFA::Status status) {
  // Must follow the order of IDFA::Status; at() throws for a value beyond the five names.
  constexpr std::array kNames{"NOT_SUPPORTED", "DENIED", "AUTHORIZED", "NOT_DETERMINED", "RESTRICTED"};
  return kNames.at(static_cast<size_t>(status));
}

}  // namespace

void IDFA::OnCreate() {
  if (instance) return Destroy();
  KeepAcrossScenes();
  instance = *this;
}

void ATTiOSManager::ShowPopup() {
  IDFA::RequestPopup([](IDFA::Status status) { Q4RLog::Info(NameOf(status)); });
}

void ExampleATT::ShowPopup() {
  IDFA::RequestPopup(Guard([this](IDFA::Status status) {
    Log::Info(NameOf(status));
    _attStatus->SetText(NameOf(status));
  }));
}

}  // namespace qm
