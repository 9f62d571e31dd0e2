#include "games/air_hockey/table/touch_controller.h"

#include "foundation/helpers/mono_helper.h"
#include "games/air_hockey/match/game_play_screen_controller.h"

namespace qm::AirHockey {

void TouchController::Update() {
  auto& routes = GamePlayScreenController::Instance()->TouchDetail;
  std::vector<int> down;
  for (const Touch& touch : Input::Touches()) {
    // The next finger may get the same number in the very next frame, so a lifted one is forgotten at once.
    if (touch.Ended()) continue;
    if (MonoHelper::RaycastUi(touch.screen.x, touch.screen.y)) return;
    const PlayerInfo half = ToLocal(touch.world).y > 0 ? PlayerInfo::PlayerTwo : PlayerInfo::PlayerOne;
    routes.try_emplace(touch.finger, Player::NameFor(half));
    down.push_back(touch.finger);
  }
  std::erase_if(routes, [&down](const auto& route) { return std::ranges::count(down, route.first) == 0; });
}

}  // namespace qm::AirHockey
