/*
 * Probes the network with one request per configured address, polling each frame until none is
 * pending, and shows or hides the notice of a lost connection.
 */
#include "games/tic_tac_toe/online/online_manager.h"

#include "foundation/data/data_asset.h"
#include "platform/http.h"

namespace qm::Noughtix {
namespace {

constexpr double kProbeTimeoutSeconds = 16;

}  // namespace

OnlineSettings& OnlineSettings::Load() { return CachedAsset<OnlineSettings>::Get("Setting/TicTacToe"); }

Routine OnlineManager::CheckInternetConnection(std::function<void(bool)> action) {
  bool answered = false;
  std::vector<HttpCall> requests;
  for (const std::string& address : OnlineSettings::Load().probeAddresses) {
    // The callbacks write to a local of the coroutine, declared before the requests so that it
    // outlives them.
    requests.push_back(Http::Send({.url = address, .method = "HEAD", .timeoutSeconds = kProbeTimeoutSeconds},
                                  [&answered](const HttpResponse& response) { answered |= response.Ok(); }));
  }
  // With no addresses this still waits one frame, then reports false.
  do {
    co_await NextFrame();
  } while (std::ranges::any_of(requests, &HttpCall::IsPending));
  action(answered);
}

void ConnectionLostScreen::Show() {
  _hideScreenButton->AddListener(*this, [this] { Hide(); });
  Get<GameScreen>()->Show();
}

void ConnectionLostScreen::Hide() {
  Get<GameScreen>()->Hide();
  // IsShown looks for subscribers on this button, so removing them marks the screen hidden.
  _hideScreenButton->RemoveAllListeners();
}

}  // namespace qm::Noughtix
