/*
 * Chooses where to tap in a tower of pieces with a ball on it, and drives a level to its end with
 * those choices. The careful chooser turns the stage into one skyline for each piece, then
 * searches a few removals deep, working out from the skylines where the ball would settle; the
 * random one draws from the same list of pieces. The stage is read afresh for each choice, so no
 * plan outlives its tap. The play loop asks for a point, taps it, and waits for the level to end
 * or, with a patient player, for the bodies to settle.
 */
#include "players.h"

#include <stdexcept>

#include "games/hexa_fall/hexa_fall_gameplay_manager.h"
#include "games/hexa_fall/hexan_piece.h"
#include "games/hexa_fall/rules/tower.h"
#include "games/hexa_fall/tuning.h"
#include "shell/shell.h"

namespace qm::hexa_fall {
namespace {

// The careful player sees the tower as a skyline of narrow strips, and the ball as a disc.
constexpr float kStripWidth = 0.1f;
// 120 strips of 0.1 cover x from -6 to 6, and x = 0 is where strip 60 begins.
constexpr int kStrips = 120;
constexpr float kNothing = -100;
constexpr float kDiscRadius = 1.04f;
// 9 strips reach 0.9 across, less than the radius of 1.04, so the square root in Roll keeps a
// positive argument.
constexpr int kDiscStrips = 9;
constexpr int kTapsAhead = 5;
constexpr float kFallen = 1000;
constexpr float kTapSeconds = 0.5f;

using Skyline = std::array<float, kStrips>;

float XOf(int strip) { return (static_cast<float>(strip) + 0.5f - kStrips / 2.0f) * kStripWidth; }
int StripOf(float x) {
  return std::clamp(static_cast<int>(x / kStripWidth + kStrips / 2.0f), 0, kStrips - 1);
}

struct SeenPiece {
  std::vector<Vec2> cells;
  Skyline top;
  Vec2 tap;
  // The pieces that lie on it.
  std::vector<size_t> covers;
  bool gone = false;

  bool LiesOver(const SeenPiece& other) const {
    return std::ranges::any_of(cells, [&](Vec2 own) {
      return std::ranges::any_of(other.cells, [&](Vec2 below) {
        return std::abs(own.x - below.x) < 0.7f && own.y > below.y + 0.5f && own.y < below.y + 1.5f;
      });
    });
  }
};

// Clear of the bars.
bool InReach(Vec2 point) {
  return Camera::View().Grown(-0.3f).Contains(point) && point.y < Camera::View().max.y - 3;
}

std::vector<SeenPiece> LookAtTower() {
  std::vector<SeenPiece> pieces;
  for (const auto& piece : Stage::FindAll<HexanPiece>()) {
    SeenPiece seen{.cells = piece->CellCenters()};
    const auto tap = std::ranges::find_if(seen.cells, InReach);
    if (piece->IsBroken() || tap == seen.cells.end() || tap->y < 0) continue;
    seen.tap = *tap;
    seen.top.fill(kNothing);
    for (const Vec2 cell : seen.cells) {
      // Reaching 0.46 keeps a cell out of its neighbour's strips: a cell centred on 0.5 fills
      // strips 60 to 69, while a reach of 0.5 would raise strip 70 too.
      for (int i = StripOf(cell.x - 0.46f); i <= StripOf(cell.x + 0.46f); ++i) {
        seen.top[i] = std::max(seen.top[i], cell.y + 0.5f);
      }
    }
    pieces.push_back(std::move(seen));
  }
  // The covers are indices into this list, so they are worked out once it is complete.
  for (SeenPiece& piece : pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (&pieces[i] != &piece && pieces[i].LiesOver(piece)) piece.covers.push_back(i);
    }
  }
  return pieces;
}

// Where the ball comes to rest on what is left: it rolls downhill, and on a little after a drop.
Vec2 Roll(const std::vector<SeenPiece>& pieces, Vec2 ball) {
  Skyline skyline;
  for (int i = 0; i < kStrips; ++i) skyline[i] = std::abs(XOf(i)) < kTowerWidth / 2.0f ? 0 : kNothing;
  for (const SeenPiece& piece : pieces) {
    if (piece.gone) continue;
    for (int i = 0; i < kStrips; ++i) skyline[i] = std::max(skyline[i], piece.top[i]);
  }
  // The lowest height at which the disc's centre clears the skyline below it, which is 1.04 on the
  // bare floor.
  const auto restHeight = [&](int strip) {
    float height = kNothing;
    for (int i = std::max(strip - kDiscStrips, 0); i <= std::min(strip + kDiscStrips, kStrips - 1); ++i) {
      const float across = XOf(i) - XOf(strip);
      height = std::max(height, skyline[i] + std::sqrt(kDiscRadius * kDiscRadius - across * across));
    }
    return height;
  };

  constexpr float kLevel = 0.004f;
  int at = std::clamp(StripOf(ball.x), 1, kStrips - 2);
  const int way = restHeight(at - 1) < restHeight(at + 1) ? -1 : 1;
  int runOn = 0;
  // A drop of more than 0.004 refills runOn, which then carries the ball over up to 9 strips that
  // are level or rise by no more than 0.04. A steeper rise stops it at once, and so does level
  // ground before the first drop.
  for (; at > 1 && at < kStrips - 2; at += way) {
    const float drop = restHeight(at) - restHeight(at + way);
    if (drop > kLevel) {
      runOn = kDiscStrips;
    } else if (drop < -kLevel * 10 || runOn-- <= 0) {
      break;
    }
  }
  return {XOf(at), restHeight(at)};
}

struct Plan {
  float risk = 0;
  std::optional<Vec2> tap;
};

// Risk is a ball far from the middle, a long or outward drop, and digging deep below it.
Plan Think(std::vector<SeenPiece>& pieces, Vec2 ball, int tapsLeft) {
  Plan best;
  if (tapsLeft == 0 || ball.y < kDiscRadius + 0.1f) return best;
  for (SeenPiece& piece : pieces) {
    if (piece.gone || std::ranges::any_of(piece.covers, [&](size_t i) { return !pieces[i].gone; })) continue;
    // The recursion shares this list, so the mark is taken back below; otherwise the next
    // candidate would be judged with this piece missing.
    piece.gone = true;
    const Vec2 rest = Roll(pieces, ball);
    const float drop = std::max(ball.y - rest.y, 0.0f);
    const float outwards = std::max(std::abs(rest.x) - std::abs(ball.x), 0.0f);
    // A fall costs more the sooner it comes: 5000 on the first of five taps, but 0.9 * 4000 = 3600
    // on the second.
    float risk = kFallen * static_cast<float>(tapsLeft);
    if (rest.y > 0) {
      risk = std::pow(std::abs(rest.x), 3.0f) + 2 * outwards * drop + 0.6f * drop * drop +
             0.6f * std::max(ball.y - piece.tap.y, 0.0f) + 0.9f * Think(pieces, rest, tapsLeft - 1).risk;
    }
    piece.gone = false;
    if (!best.tap || risk < best.risk) best = {risk, piece.tap};
  }
  return best;
}

bool AllAtRest() {
  return std::ranges::all_of(Stage::FindAll<Body>(), [](const auto& body) {
    // A body below 0 counts as settled, or one that has dropped off and keeps falling would hold
    // up the wait.
    return body->WorldPosition().y < 0 ||
           (glm::length(body->Velocity()) < 0.05f && std::abs(body->AngularVelocity()) < 3);
  });
}

bool Playing() { return HexaFallGameplayManager::Instance()->IsPlaying(); }

}  // namespace

Player CarefulPlayer() {
  const auto choose = []() -> std::optional<Vec2> {
    std::vector<SeenPiece> pieces = LookAtTower();
    const Vec2 ball = Stage::FindFirst<HexanBall>()->WorldPosition();
    if (pieces.empty() || ball.y < kBallRestHeight + 0.05f) return std::nullopt;
    // Think gives up below 1.14, so the height is raised to 1.2 to let it weigh at least one tap.
    // The fallback is evaluated either way, which is why an empty list has to return before this
    // line.
    return Think(pieces, {ball.x, std::max(ball.y, 1.2f)}, kTapsAhead).tap.value_or(pieces.back().tap);
  };
  return {choose, true};
}

Player RandomPlayer(uint64_t seed) {
  return {[random = Random(seed)]() mutable -> std::optional<Vec2> {
    const std::vector<SeenPiece> pieces = LookAtTower();
    if (pieces.empty()) return std::nullopt;
    return random.Pick(pieces).tap;
  }};
}

void AwaitPlay(Driver& driver) {
  if (!driver.WaitUntil(Playing, 3)) throw std::runtime_error("the level did not start");
}

bool PlayTower(Driver& driver, const Player& player) {
  constexpr int kMostTaps = 200;
  AwaitPlay(driver);
  for (int taps = 0; Playing(); ++taps) {
    // The count includes rounds in which the player offered no tap.
    if (taps == kMostTaps) throw std::runtime_error("the level does not end");
    if (const auto point = player.choose()) driver.Tap(*point);
    driver.WaitUntil([] { return !Playing(); }, kTapSeconds);
    if (player.patient) driver.WaitUntil([] { return !Playing() || AllAtRest(); }, 5);
  }
  driver.Step(2);
  return Driver::ShowsText("Level Clear");
}

}  // namespace qm::hexa_fall
