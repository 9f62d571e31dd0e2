/*
 * Finds winning move lists by playing a level in a rig, and hardens them against timing. A game
 * replays the moves it is given, then picks more by scoring nails and clear slots against where
 * the boards lie at that moment, with chance mixed in. The search keeps the best list so far, cuts
 * moves off its end and plays on from there. Hardening replays a winning list at many paces and
 * searches again from it at the first pace where it fails, after which the mended list has to pass
 * all the paces anew.
 */
#include "levels/screw_puzzle/solver.h"

#include <algorithm>
#include <climits>
#include <span>

#include "games/screw_puzzle/rules/dimensions.h"

namespace qm::levels::screws {
namespace {

using ScrewPuzzle::BoardShape;

constexpr int kPaceCount = 48;
constexpr int kMaxRepairs = 4;
// Too few for the search to start over: five games raise the stale count to 4 at most, so a repair
// keeps building on the solution it was given.
constexpr int kGamesPerRepair = 5;
// Moves without a board going, after which a game is given up.
constexpr int kMaxIdleMoves = 9;
// Games without progress, after which the search starts over.
constexpr int kMaxStaleGames = 5;

// What a move is thought to be worth.
constexpr float kDropsBoard = 2;
constexpr float kSwingsBoard = 0.7f;
constexpr float kFreesLooseBoard = 3.5f;
constexpr float kFreesLeaningBoard = 1;
constexpr float kDoesNothing = -3;
constexpr float kSpendsSlot = -2.5f;
constexpr float kSpendsLastSlot = -8;
constexpr float kBlocksFall = -1.5f;
constexpr float kUndoesMove = -4;
constexpr float kPerHeight = 0.15f;
constexpr float kChance = 3.5f;

// A board as it lies now, and the slots whose nails hold it.
struct Lie {
  BoardShape shape;
  std::vector<int> slots;
};

std::vector<Lie> Survey(const Table& table) {
  std::vector<Lie> lies;
  for (const auto& board : table.Boards()) {
    Lie& lie = lies.emplace_back(Lie{board->Shape().Moved(board->Position(), board->Rotation()), {}});
    for (int slot = 0; slot < std::ssize(table.Slots()); ++slot) {
      const auto nail = table.Slots()[slot]->GetNail();
      if (nail && std::ranges::count(nail->boards, board) > 0) lie.slots.push_back(slot);
    }
  }
  return lies;
}

// What pulling one nail should bring about.
struct Outlook {
  float worth = 0;
  bool matters = false;
  bool staysCovered = false;
  std::vector<BoardShape> moving;
};

// Sorts boards by how many other nails hold them. With two or more others, a held board stays put;
// with one it swings about that nail, with none it falls. A board the nail does not hold counts
// only if it touches the nail and has at most one nail of its own, since it may be resting there.
// Pulling the last nail of one board that also props a loose one is worth 2 + 3.5 = 5.5.
Outlook Foresee(const Table& table, const std::vector<Lie>& lies, int slot) {
  constexpr float kTouching = ScrewPuzzle::kShankRadius + 0.06f;
  Outlook outlook;
  for (const Lie& lie : lies) {
    const bool held = std::ranges::count(lie.slots, slot) > 0;
    const auto others = std::ssize(lie.slots) - held;
    if (!held && (others > 1 || lie.shape.Distance(table.Slots()[slot]->Position()) > kTouching)) continue;
    outlook.matters = true;
    if (others > 1) {
      outlook.staysCovered = true;
      continue;
    }
    outlook.moving.push_back(lie.shape);
    outlook.worth +=
        held ? (others ? kSwingsBoard : kDropsBoard) : (others ? kFreesLeaningBoard : kFreesLooseBoard);
    if (held && others == 1) {
      // Picks the other of the two nails: with slots 3 and 7 and slot 3 pulled, the comparison is
      // true and gives index 1, so slot 7. If that nail is in line with the board's middle from
      // side to side, the board is expected to hang where it is and keep the hole covered.
      const Vec2 pivot = table.Slots()[lie.slots[lie.slots[0] == slot]]->Position();
      outlook.staysCovered |= std::abs(pivot.x - lie.shape.Middle().x) < kTouching;
    }
  }
  return outlook;
}

bool IsBelow(Vec2 point, const BoardShape& shape) {
  constexpr float kSway = 0.8f;
  const auto [left, right] = std::ranges::minmax(shape.core, {}, [](Vec2 corner) { return corner.x; });
  return point.y < shape.Middle().y && point.x > left.x - kSway && point.x < right.x + kSway;
}

std::optional<Move> Choose(const Table& table, const Player& player, const Moves& past, Random& random) {
  const int slots = static_cast<int>(table.Slots().size());
  std::vector<int> clear;
  for (int slot = 0; slot < slots; ++slot) {
    if (player.IsClear(slot)) clear.push_back(slot);
  }

  const std::vector<Lie> lies = Survey(table);
  const auto recent = std::span(past).last(std::min<size_t>(past.size(), 4));
  std::optional<Move> best;
  float bestWorth = 0;
  for (int from = 0; from < slots; ++from) {
    if (!table.Slots()[from]->IsCanSelect()) continue;
    const Vec2 source = table.Slots()[from]->Position();
    const Outlook outlook = Foresee(table, lies, from);
    float pull = outlook.worth + kPerHeight * source.y + kChance * random.Value();
    if (!outlook.matters) pull += kDoesNothing;
    if (outlook.staysCovered) pull += clear.size() == 1 ? kSpendsLastSlot : kSpendsSlot;

    for (const int to : clear) {
      const Vec2 target = table.Slots()[to]->Position();
      // An idle nail is only worth moving up, out of the way.
      if (!outlook.matters && target.y < source.y + 1) continue;
      float worth = pull + kPerHeight * target.y + kChance / 2 * random.Value();
      for (const BoardShape& shape : outlook.moving) worth += IsBelow(target, shape) ? kBlocksFall : 0;
      for (const Move move : recent) worth += move.from == to && move.to == from ? kUndoesMove : 0;
      if (!best || worth > bestWorth) best = Move{from, to}, bestWorth = worth;
    }
  }
  return best;
}

// Plays `moves`, then carries on from there, adding to them. Returns how many boards are left.
int PlayOn(Rig& rig, const LevelData& level, Pace pace, Moves& moves, Random& random) {
  constexpr int kWaitForSlotFrames = 90;
  Player player = rig.Start(level, pace);
  // Make carries a move out as well as reporting on it, so this replays the list and cuts it at
  // the first move refused. What is left is what has really been played.
  moves.erase(std::ranges::find_if_not(moves, [&](Move move) { return player.Make(move); }), moves.end());
  const size_t maxMoves = 2 * level.slots.size();
  for (int idle = 0; !player.HasWon() && idle < kMaxIdleMoves && moves.size() < maxMoves;) {
    const int before = player.BoardsLeft();
    std::optional<Move> move;
    const auto choose = [&] {
      return (move = Choose(rig.CurrentTable(), player, moves, random)).has_value();
    };
    // The choice is made afresh while waiting, as a board still on its way down may clear a slot.
    // `move` then holds the choice that ended the wait.
    if (!player.WaitFor(choose, 1, kWaitForSlotFrames) || !player.Make(*move)) break;
    moves.push_back(*move);
    idle = player.BoardsLeft() < before ? 0 : idle + 1;
  }
  return player.BoardsLeft();
}

std::optional<Moves> Search(Rig& rig, const LevelData& level, Pace pace, Moves moves, Random& random,
                            int games) {
  Moves best;
  int fewestLeft = INT_MAX, stale = 0;
  for (int game = 0; game < games; ++game) {
    const int left = PlayOn(rig, level, pace, moves, random);
    if (left == 0) return moves;
    stale = left < fewestLeft ? 0 : stale + 1;
    // A tie replaces the best list though it still counts as stale, which lets the search drift
    // among equally good games.
    if (left <= fewestLeft) best = moves, fewestLeft = left;
    if (stale > kMaxStaleGames) best.clear(), fewestLeft = INT_MAX;
    moves = best;
    // The more stale games, the deeper the cut may go: the bound is 6 at first and 6 + 3 * 2 = 12
    // after two. The floor of 0 keeps a short list from wrapping round to a huge size.
    moves.resize(std::max(0, static_cast<int>(best.size()) - random.Range(1, 6 + 3 * stale)));
  }
  return std::nullopt;
}

std::vector<Pace> ManyPaces() {
  constexpr int kHesitations[] = {4, 12, 40, 120};
  std::vector<Pace> paces = {Pace::Slow(), Pace::Quick()};
  for (uint64_t i = 0; paces.size() < kPaceCount; ++i) {
    // The cycles of 3 and 4 share no factor, so both kinds of pace meet all four hesitations; i =
    // 5 gives a slow pace with 12 frames.
    Pace pace = i % 3 == 2 ? Pace::Slow() : Pace::Quick();
    pace.hesitationFrames = kHesitations[i % std::size(kHesitations)];
    pace.seed = i;
    paces.push_back(pace);
  }
  return paces;
}

}  // namespace

std::optional<Moves> FindSolution(Rig& rig, const LevelData& level, Random& random, int games) {
  return Search(rig, level, Pace::Quick(), {}, random, games);
}

std::optional<Moves> MakeSturdy(Rig& rig, const LevelData& level, Random& random, Moves moves) {
  std::vector<Pace> paces = ManyPaces();
  for (int repairs = 0;; ++repairs) {
    const auto failing = std::ranges::find_if(paces, [&](Pace pace) {
      Player player = rig.Start(level, pace);
      player.Play(moves);
      return !player.HasWon();
    });
    if (failing == paces.end()) return moves;
    if (repairs == kMaxRepairs) return std::nullopt;

    // What failed once is the likeliest to fail again, so it is tried first from now on.
    std::rotate(paces.begin(), failing, failing + 1);
    const auto mended = Search(rig, level, paces[0], moves, random, kGamesPerRepair);
    if (!mended) return std::nullopt;
    moves = *mended;
  }
}

}  // namespace qm::levels::screws
