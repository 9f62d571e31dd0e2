/*
 * Works out gestures that bring the current game forward, so that automatic play gets further than
 * random presses would. GoodMove() picks a helper by scene name; the helper reads the state of the
 * running game and returns gestures in the order they are to be made. An empty list means that
 * there is nothing useful to do now. The puzzles are solved from their stored answers or by a
 * solver, while the other games mix their rules with chance.
 */
#include "app/good_moves.h"

#include "foundation/core/game_statics.h"
#include "games/blocks/player.h"
#include "games/connect/player.h"
#include "games/endless_blocks/player.h"
#include "games/escape/player.h"
#include "games/one_stroke/one_stroke_level_manager.h"
#include "games/one_stroke/player.h"
#include "games/pool/player.h"
#include "games/screw_puzzle/table/slot.h"
#include "games/tic_tac_toe/match/grid_button.h"
#include "shell/screen/chapter_screen_manager.h"

namespace qm {
namespace {

using Gestures = std::vector<Gesture>;

Gestures InBlocks() {
  using namespace blocks;
  for (const auto& piece : Loader().Pieces()) {
    // Pieces already in place are passed over, and the first one that is not gives the move, so
    // each call places one piece.
    if (piece->checkPositionCorrect()) continue;
    const Vec2 from = FirstCellOf(*piece);
    // The end of the drag is passed as a function and so can be worked out late, when the piece
    // may be gone; then the drag ends where it began.
    const auto home = [piece, from] {
      if (!piece) return from;
      const Vec2 place =
          Loader().Area().getCellPosition(piece->getPieceData().Home()) + Vec2(piece->getPieceWidth() / 2, 0);
      // The piece is held by its first cell, so the pointer moves as far as the piece must. With
      // the piece at (1, 1), its place at (4, 3) and the pointer at (1.5, 1), the drag ends at
      // (4.5, 3).
      return from + piece->Parent()->ToWorld(place) - piece->WorldPosition();
    };
    return {{{from}, home}};
  }
  return {};
}

Gestures InConnect() {
  using namespace connect;
  Gestures strokes;
  if (!Game().drawing()) return {};
  for (const Graph::Path& path : Game().drawing()->graph().answer) {
    std::ranges::transform(path, std::back_inserter(strokes.emplace_back().points), PointOf);
  }
  return strokes;
}

Gestures InEscape() {
  using namespace escape;
  if (!Game().AcceptsDrag()) return {};
  const std::vector<Board> path = UmSolver(Game().Level()).sovle();
  Gestures drags;
  // The first board is the present one, so n boards give n - 1 drags. Each starts where the block
  // lies on the board before and ends where it lies on the next.
  for (size_t i = 1; i < path.size(); ++i) {
    const Block goal = MovedBlock(path[i - 1], path[i]);
    const Vec2 from = Game().WorldPositionOf(path[i - 1].getBlockById(goal.ID)->first);
    drags.push_back({{from, Game().WorldPositionOf(goal.first)}});
  }
  // The target is pulled on from where the drags leave it. With no path it is taken from the level
  // as it stands.
  const Vec2 target = Game().WorldPositionOf((path.empty() ? Game().Level() : path.back()).target().first);
  drags.push_back({{target, target + Across(0, 0.5f)}});
  return drags;
}

Gestures InOneStroke() {
  using namespace one_stroke;
  const auto level = OneStrokeLevelManager::getLevel(Q4RGameStatics::CurrentChapter,
                                                     ChapterScreenManager::Current()->SavedLevel());
  if (!level) return {};
  Gestures taps;
  for (const int step : level->steps) {
    // The first step is itself the index of a node. Later steps are looked up, and the node at
    // their exit is tapped.
    const int index = taps.empty() ? step : level->nodes.at(step).exitIndex();
    if (const auto node = Stage::Find("Nodes/node" + std::to_string(index)))
      taps.push_back({{node->WorldPosition()}});
  }
  return taps;
}

// Any shape to any free place, which soon fills the board.
Gestures InEndlessBlocks(Random& random) {
  using namespace Quarnel;
  const auto shapes = Stage::FindAll<BlockShape>();
  if (shapes.empty() || !GamePlay::Instance()) return {};
  const BlockShape& held = *random.Pick(shapes);
  const Shape& shape = held.GetShape();
  const GreedyPlayer::Board board = ShownBoard();
  std::vector<Vec2> places;
  // The bounds keep the whole shape on the board: with 8 rows and a shape of 3, row runs from 0 to
  // 5.
  for (int row = 0; row + shape.rowSize <= std::ssize(board); ++row) {
    for (int column = 0; column + shape.columnSize <= std::ssize(board); ++column) {
      const auto taken = [&](Cell cell) { return board[row + cell.row][column + cell.column] == '#'; };
      if (std::ranges::any_of(shape.cells, taken)) continue;
      // The middle between the first and the last cell of the shape's box is where the shape's
      // centre has to go.
      const Cell last{row + shape.rowSize - 1, column + shape.columnSize - 1};
      places.push_back(
          (Game().BlockAt({row, column}).WorldPosition() + Game().BlockAt(last).WorldPosition()) / 2.0f);
    }
  }
  if (places.empty()) return {};
  // The offset is taken off because a dragged shape is held that far above the pointer.
  const Vec2 to = random.Pick(places) - Vec2(0, BlockShape::kDragOffset);
  return {{{held.WorldPosition(), Lerp(held.WorldPosition(), to, 0.5f), to}}};
}

// Any screw to any empty hole.
Gestures InScrewPuzzle(Random& random) {
  std::vector<Vec2> full, empty;
  for (const auto& slot : Stage::FindAll<ScrewPuzzle::Slot>()) {
    (slot->GetNail() ? full : empty).push_back(slot->WorldPosition());
  }
  if (full.empty() || empty.empty()) return {};
  // Two taps, in this order: the first picks the screw, the second picks the hole.
  return {{{random.Pick(full)}}, {{random.Pick(empty)}}};
}

Gestures InTicTacToe(Random& random) {
  const auto board = Stage::FindFirst<Noughtix::GridButton>();
  if (!board) return {};
  // Three random points on the board, since a single one may well fall on a taken cell.
  Gestures taps(3);
  for (Gesture& tap : taps) tap.points = {board->WorldRect().At({random.Value(), random.Value()})};
  return taps;
}

// Aims at the easiest pot, and shoots.
Gestures InPool() {
  using namespace pool;
  if (!Game().AwaitsShot()) return {};
  const ShotPlan shot = PlanShot();
  // The drag starts on the side of the ball that faces the table's origin, so its first point lies
  // inward even when the ball is at a cushion.
  const float start = AngleOf(-CueBallPosition());
  // Aiming goes by the angle swept, not by where the pointer lands. With the aim at 10 degrees and
  // the shot at 40, the turn is 30, and the points lie at start, start + 15 and start + 30.
  const float turn = DeltaAngle(AimAngle(), AngleOf(shot.direction));
  Gesture aim;
  for (const float share : {0.0f, 0.5f, 1.0f})
    aim.points.push_back(CueBallPosition() + 4.0f * DirectionOf(start + turn * share));
  const Rect track = Driver::Get("Power/Track").WorldRect();
  // The aim has to come before the pull, which shoots. The pull runs from 1 down to 1 - power, so
  // a power of 0.7 ends at 0.3 of the track.
  return {aim, {{track.At({0.5f, 1}), track.At({0.5f, 0.5f}), track.At({0.5f, 1 - shot.power})}}};
}

}  // namespace

std::vector<Gesture> GoodMove(Random& random) {
  const std::string& scene = Stage::SceneName();
  if (scene == NameOf(SceneGamePlay::BlockEndless)) return InEndlessBlocks(random);
  if (scene == NameOf(SceneGamePlay::ScrewPuzzle)) return InScrewPuzzle(random);
  if (scene == NameOf(SceneGamePlay::TicTacToe)) return InTicTacToe(random);
  if (scene == "Pool") return InPool();
  // The puzzles below need a started game, while the helpers above test for themselves whether a
  // move can be made.
  if (!Q4RGameStatics::IsGameStart) return {};
  if (scene == NameOf(SceneGamePlay::Block)) return InBlocks();
  if (scene == NameOf(SceneGamePlay::Connect)) return InConnect();
  if (scene == NameOf(SceneGamePlay::Escape)) return InEscape();
  if (scene == NameOf(SceneGamePlay::OneStroke)) return InOneStroke();
  return {};
}

}  // namespace qm
