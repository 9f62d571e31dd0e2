/*
 * Runs an endless scripted rally from tweens alone. Pure helpers turn a turn number into a shot,
 * its hitter, the bank point and the mallet's stance. The constructor poses the pieces for the
 * first turns, and the routine then loops, awaiting the puck's flight while the mallets move
 * alongside it.
 */
#include "games/air_hockey/view/demo_rally.h"

#include "games/air_hockey/view/pieces.h"

namespace qm::AirHockey {
namespace {

// A wide table fills the menu better.
constexpr float kDemoCanvasWidth = 1180;
constexpr float kPuckSpeed = 6.5f;
constexpr float kRecoilSeconds = 0.35f;

// The puck is hit at `from`, by the lower and the upper mallet in turn, and banks off the wall on that side.
struct Shot {
  Vec2 from;
  float wall;
};
// The count has to stay even: the hitter follows the turn's parity, so an odd list would wrap
// round to the mallet at the wrong end.
constexpr std::array kShots{Shot{{-0.9f, -2.3f}, 1}, Shot{{0.8f, 2.6f}, -1}, Shot{{-0.2f, -2.8f}, -1},
                            Shot{{-1.0f, 2.2f}, 1},  Shot{{1.1f, -2.5f}, 1}, Shot{{0.1f, 2.9f}, -1}};

const Shot& ShotAt(size_t turn) { return kShots[turn % kShots.size()]; }
PlayerInfo HitterAt(size_t turn) { return turn % 2 == 0 ? PlayerInfo::PlayerOne : PlayerInfo::PlayerTwo; }

// Finds where a mirror-like bounce meets the wall, by splitting the climb in proportion to the
// sideways travel before and after it. From {-0.9, -2.3} to {0.8, 2.6} with x at 2, the share is
// 2.9 / 4.1, so y is about 1.17.
Vec2 BankOf(size_t turn, const TableLayout& layout) {
  const Vec2 from = ShotAt(turn).from;
  const Vec2 to = ShotAt(turn + 1).from;
  const float x = ShotAt(turn).wall * (layout.halfWidth - kPuckRadius);
  return {x, Lerp(from.y, to.y, (x - from.x) / (2 * x - from.x - to.x))};
}

Vec2 AimOf(size_t turn, const TableLayout& layout) {
  return Normalized(BankOf(turn, layout) - ShotAt(turn).from);
}

// Backs off along the aim by both radii, so that the mallet just touches the puck when it strikes.
Vec2 StanceOf(size_t turn, const TableLayout& layout) {
  return ShotAt(turn).from - AimOf(turn, layout) * (kPuckRadius + kMalletRadius);
}

}  // namespace

DemoRally::DemoRally()
    : _layout(kDemoCanvasWidth),
      _table(Child("Table").Add<TableView>(_layout)),
      _puck(Child("Demo Puck", Place::Center(ShotAt(0).from))),
      _trail(AddTrail(*_puck)) {
  DressPuck(*_puck);
  for (const size_t turn : {0, 1}) {
    _mallets[turn] = Child("Mallet", Place::Center(StanceOf(turn, _layout)));
    _mallets[turn]->Add<MalletView>(HitterAt(turn), kMalletRadius);
  }
}

Routine DemoRally::Play() {
  _trail->Play();
  for (size_t turn = 0;; ++turn) {
    const Vec2 from = ShotAt(turn).from;
    const Vec2 bank = BankOf(turn, _layout);
    const Vec2 to = ShotAt(turn + 1).from;
    const float there = glm::distance(from, bank) / kPuckSpeed;
    const float back = glm::distance(bank, to) / kPuckSpeed;

    const Vec2 aim = AimOf(turn, _layout);
    _table->ShowMalletHit(from - aim * kPuckRadius, aim, HitterAt(turn));
    _trail->style.colors = {ColorOf(HitterAt(turn))};
    const Vec2 guard(from.x / 3, SideOf(HitterAt(turn)) * kMalletLimitY);
    // Not awaited, so the follow-through and retreat overlap the puck's flight.
    Sequence()
        .Append(TweenPosition(_mallets[turn % 2], StanceOf(turn, _layout) + aim * 0.4f, kRecoilSeconds / 2))
        .Append(TweenPosition(_mallets[turn % 2], guard, 2 * kRecoilSeconds).Ease(Ease::InOutSine));
    // Lasts as long as both legs of the flight, so this mallet arrives together with the puck.
    TweenPosition(_mallets[(turn + 1) % 2], StanceOf(turn + 1, _layout), there + back).Ease(Ease::InCubic);

    const Vec2 outwards(ShotAt(turn).wall, 0);
    co_await Sequence()
        .Append(TweenPosition(_puck, bank, there).Ease(Ease::Linear))
        .AppendCallback(
            [this, bank, outwards] { _table->ShowWallHit(bank + outwards * kPuckRadius, -outwards); })
        .Append(TweenPosition(_puck, to, back).Ease(Ease::Linear));
  }
}

}  // namespace qm::AirHockey
