/*
 * Plays a level the way a person would: wait until the target slot is clear, let the hand carry
 * the nail over, then watch until the boards are calm. The waiting goes through WaitFor, which
 * steps the driver and returns false once the last board is gone, so after a win a further move
 * fails. The driver is borrowed and must outlive the player.
 */
#include "levels/screw_puzzle/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "games/screw_puzzle/rules/dimensions.h"

namespace qm::levels::screws {
namespace {

using ScrewPuzzle::Board;

constexpr int kReactionFrames = 10;
constexpr int kCalmFrames = 12;
constexpr int kPatienceFrames = 360;
constexpr int kMaxWatchFrames = 720;
constexpr float kRestingSpeed = 0.3f;
constexpr float kClearRadius = 0.2f;
// A loose board below this is out of everything's way.
constexpr float kGoneY = -9;

}  // namespace

std::string WriteMoves(const Moves& moves) {
  std::string text;
  for (const Move move : moves) text += fmt::format("{}{}>{}", text.empty() ? "" : " ", move.from, move.to);
  return text;
}

// Stops at the first thing that does not parse and keeps the moves before it; empty text gives
// none. Any single character passes for the arrow.
Moves ReadMoves(const std::string& text) {
  std::istringstream stream(text);
  Moves moves;
  Move move;
  for (char arrow = 0; stream >> move.from >> arrow >> move.to;) moves.push_back(move);
  return moves;
}

Player::Player(Driver& driver, Table& table, Pace pace, Hand hand)
    : _driver(driver), _table(table), _pace(pace), _hand(std::move(hand)), _random(pace.seed) {}

Player Player::Tapping(Driver& driver, Table& table, Pace pace) {
  return Player(driver, table, pace, [&driver](Slot& from, Slot& to) {
    driver.Tap(from);
    driver.Tap(to);
  });
}

bool Player::Make(Move move) {
  const bool clear = WaitFor([&] { return IsClear(move.to); }, kReactionFrames, kPatienceFrames);
  Slot& from = *_table->Slots().at(move.from);
  if (!clear || !from.IsCanSelect()) return false;
  _hand(from, *_table->Slots()[move.to]);
  // A nail that can still be picked up has not left its slot, so the move did not take.
  if (from.IsCanSelect()) return false;
  Watch();
  return true;
}

int Player::Play(const Moves& moves) {
  const auto stuck = std::ranges::find_if_not(moves, [this](Move move) { return Make(move); });
  // The last boards may still be falling, so the win gets half the usual patience to arrive.
  if (stuck == moves.end()) WaitFor([] { return false; }, 1, kPatienceFrames / 2);
  return static_cast<int>(stuck - moves.begin());
}

void Player::PlayAtRandom(Random& random, int maxMoves) {
  std::vector<Ref<Slot>> sources, targets;
  // Runs again after each frame, so both lists are up to date when WaitFor returns true.
  const auto findMoves = [&] {
    sources.clear();
    targets.clear();
    for (const Ref<Slot>& slot : _table->Slots()) {
      if (slot->IsCanSelect()) sources.push_back(slot);
      if (slot->IsCanPush() && slot->CheckBoards().open) targets.push_back(slot);
    }
    return !sources.empty() && !targets.empty();
  };
  for (int i = 0; i < maxMoves && WaitFor(findMoves, kReactionFrames, kPatienceFrames); ++i) {
    Slot& from = *random.Pick(sources);
    _hand(from, *random.Pick(targets));
    Watch();
  }
}

bool Player::IsClear(int slot) const {
  const Slot& target = *_table->Slots().at(slot);
  return target.IsCanPush() && Table::BoardsAt(target.WorldPosition(), kClearRadius).empty();
}

// Steps before it checks, and a limit of 0 passes no frame. With a condition that is always false
// it simply lets the frames pass, or fewer if the win comes first.
bool Player::WaitFor(const std::function<bool()>& condition, int steady, int limit) {
  for (int held = 0; limit > 0 && !HasWon(); --limit) {
    _driver.Step();
    held = condition() ? held + 1 : 0;
    if (held >= steady) return !HasWon();
  }
  return false;
}

bool Player::IsCalm() const {
  return std::ranges::all_of(_table->Boards(), [this](const Ref<Board>& board) {
    const Body& body = board->GetBody();
    const float speed = glm::length(body.Velocity()) + std::abs(glm::radians(body.AngularVelocity()));
    if (speed < kRestingSpeed) return true;
    // A loose board is waited for until it rests or drops out of the way; the pace decides for
    // hanging ones alone.
    return board->IsLoose() ? board->Position().y < kGoneY : speed < _pace.toleratedSwing;
  });
}

void Player::Watch() {
  // The result is ignored: after 720 frames play goes on, even if something still moves.
  WaitFor([this] { return IsCalm(); }, kCalmFrames, kMaxWatchFrames);
  WaitFor([] { return false; }, 1, _pace.pauseFrames + _random.Range(0, _pace.hesitationFrames));
}

}  // namespace qm::levels::screws
