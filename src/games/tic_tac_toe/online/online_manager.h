#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "foundation/data/record.h"
#include "games/tic_tac_toe/screens/game_screen.h"
#include "games/tic_tac_toe/widgets/juicy_button.h"
#include "platform/per_run.h"

namespace qm::Noughtix {

struct OnlineSettings {
  // Read on first use. Throws AssetError.
  static OnlineSettings& Load();

  std::vector<std::string> probeAddresses;
  QM_RECORD(probeAddresses)
};

// The online opponent is the AI, but the mode still asks for a network. This finds out whether there is one.
class OnlineManager : public Component {
 public:
  OnlineManager() { shared = this; }

  // Sends a HEAD request to every probe address and, when all have ended, says whether any was answered. The
  // caller starts the routine; stopping it cancels the requests.
  static Routine CheckInternetConnection(std::function<void(bool)> action);

  static inline Ref<OnlineManager> shared;
  static inline const PerRun kReset{shared};

  // Never raised: the answer goes to whoever asked.
  Event<> OnDisconnect;
};

// Tells the player why the match has ended. It sits on a GameScreen.
class ConnectionLostScreen : public Component {
 public:
  explicit ConnectionLostScreen(JuicyButton& hideScreenButton) : _hideScreenButton(hideScreenButton) {}

  void Show();
  void Hide();
  bool IsShown() const { return _hideScreenButton->clicked.HasSubscribers(); }

 private:
  Ref<JuicyButton> _hideScreenButton;
};

}  // namespace qm::Noughtix
