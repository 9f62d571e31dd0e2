/*
 * Keeps the marks, the turn, the move list and the line analysis of a match in step. PlaceMark is
 * the one path by which a mark is played: it updates them all, passes the turn and looks for a
 * winning run. PlayerPlay wraps it with the turn check and the report of the end, while opening
 * marks go round that wrapper. Undo walks the move list backwards, down to the opening marks.
 * Searches for runs and scores go over the lines prepared once in Init.
 */
#include "games/tic_tac_toe/rules/game_board.h"

#include <algorithm>

#include "games/tic_tac_toe/rules/chance.h"
#include "platform/log.h"

namespace qm::Noughtix {
namespace {

int SideOf(Mark mark) { return mark == Mark::X ? kCross : mark == Mark::O ? kNought : kNobody; }

// The lines in the order they are searched for a run, which decides the run shown when there are two.
// Diagonals too short to win on are left out.
std::vector<LineParams> ScanLines(int width, int winningLength) {
  std::vector<LineParams> lines;
  const auto addDiagonal = [&](Spot start, Spot step) {
    const auto line = LineParams::From(start, step, width);
    if (line.MaxLength >= winningLength) lines.push_back(line);
  };
  for (int s = 0; s < width; ++s) lines.push_back({s, 0, 0, 1, width});
  for (int s = 0; s < width; ++s) lines.push_back({0, s, 1, 0, width});
  for (int s = 0; s < width; ++s) addDiagonal({s, 0}, {1, 1});
  // Starts at 1 because the loop above has already added the diagonal from the corner.
  for (int s = 1; s < width; ++s) addDiagonal({0, s}, {1, 1});
  for (int s = 0; s < width; ++s) addDiagonal({s, 0}, {-1, 1});
  // Again from 1: the long diagonal through the top right corner was added above, starting from
  // the bottom left.
  for (int s = 1; s < width; ++s) addDiagonal({s, width - 1}, {1, -1});
  return lines;
}

// Counts equal marks along a line.
struct Run {
  // Returns the length of the run that ends at this mark. For X, X, blank, X it gives 1, 2, 0, 1.
  int Extend(Mark next) {
    length = next == Mark::BLANK ? 0 : next == mark ? length + 1 : 1;
    mark = next;
    return length;
  }

  Mark mark = Mark::BLANK;
  int length = 0;
};

}  // namespace

void GameBoard::Init(std::unique_ptr<BoardDisplay> tiles, GameSettings settings, bool display,
                     bool crossStart) {
  _boardTiles = std::move(tiles);
  // Width and winning length have to be set before the other Init, which sizes the marks and
  // builds the scan lines from them.
  _boardWidth = settings.BoardWidth;
  WinningLength = settings.WinningLength;
  Init(display, crossStart);
}

void GameBoard::Init(bool display, bool crossStart) {
  _display = display;
  AvailableMoves = PossibleMoves = _boardWidth * _boardWidth;
  _crossTurn = crossStart;
  _winningMark = Mark::BLANK;
  _moves.clear();
  // Reset together with the moves: a count left over from the last match would make undo refuse
  // the first moves of this one.
  _openingMarks = 0;
  _scanLines = ScanLines(_boardWidth, WinningLength);
  InitialiseBoard();
  CreateLineBoard();
}

void GameBoard::Restart() { Init(_display, GameRandom().Value() > 0.5f); }

void GameBoard::InitialiseBoard() {
  _marks.assign(PossibleMoves, Mark::BLANK);
  if (!IsShown()) return;
  for (int index = 0; index < PossibleMoves; ++index) {
    // On a board 3 wide, index 5 is row 1, column 2.
    const Spot spot{index / _boardWidth, index % _boardWidth};
    _boardTiles->ShowEmpty(spot);
    _boardTiles->HidePreview(spot);
  }
}

void GameBoard::CreateLineBoard() {
  _lineBoard.Init(*this);
  _lineBoard.Create();
}

bool GameBoard::IsOnBoard(int row, int col) const {
  return row >= 0 && row < _boardWidth && col >= 0 && col < _boardWidth;
}

bool GameBoard::PlaceMark(int row, int col) {
  // The bounds are tested first, because IsTileMarked indexes the marks without checking.
  if (!IsOnBoard(row, col) || IsTileMarked(row, col) || IsGameOver()) return false;
  // Read before TogglePlayer, after which it would name the other side.
  const Mark mark = MarkToMove();
  SetMarkAt(row, col, mark);
  _lineBoard.PlayMark(row, col, SideOf(mark));
  _lastPlayedSpot = {row, col};
  _moves.push_back(_lastPlayedSpot);
  if (IsShown()) _boardTiles->ShowPlaced(_lastPlayedSpot, mark);
  TogglePlayer();
  if (const int winner = EvaluateBoard(); winner != kNobody)
    _winningMark = winner == kCross ? Mark::X : Mark::O;
  return true;
}

PlayResult GameBoard::PlayerPlay(int row, int col, bool crosses) {
  if (IsGameOver() || crosses != _crossTurn) return PlayResult::Refused;
  // Covers a board that was already full when the move came, as opening marks can leave it: the
  // draw is reported and the move refused.
  if (IsBoardFull()) {
    FullBoard();
    return PlayResult::Refused;
  }
  if (!PlaceMark(row, col)) return PlayResult::Refused;
  if (!IsGameOver() && !IsBoardFull()) return PlayResult::Placed;
  // On a full board without a winner the winning mark is still BLANK, which SideOf turns into
  // kNobody, a draw.
  Win(SideOf(_winningMark));
  return PlayResult::Ended;
}

void GameBoard::Win(int win) const {
  // Calling an empty std::function throws, so a board without a listener ends quietly.
  if (GameOver) GameOver(win);
}

std::optional<Spot> GameBoard::RandomEmptySpot() const {
  std::vector<Spot> empty;
  for (int index = 0; index < PossibleMoves; ++index) {
    if (!IsTileMarked(index)) empty.push_back({index / _boardWidth, index % _boardWidth});
  }
  if (!empty.empty()) return GameRandom().Pick(empty);
  Log::Error("list random == 0");
  return std::nullopt;
}

PlayResult GameBoard::PlayRandomMove(bool crosses) {
  const auto spot = RandomEmptySpot();
  return spot ? PlayerPlay(spot->row, spot->column, crosses) : PlayResult::Refused;
}

PlayResult GameBoard::PlayRandomMoveOnInit() {
  const auto spot = RandomEmptySpot();
  const PlayResult result = spot ? PlayerPlayRandom(spot->row, spot->column) : PlayResult::Refused;
  // Moves up with each scattered mark, so that all the moves so far count as opening marks.
  if (result == PlayResult::Placed) _openingMarks = _moves.size();
  return result;
}

void GameBoard::UndoOnce() {
  // Also covers an empty list, where both numbers are 0.
  if (_moves.size() <= _openingMarks) return;
  const Spot spot = _moves.back();
  _moves.pop_back();
  SetMarkAt(spot.row, spot.column, Mark::BLANK);
  _lineBoard.PlayMark(spot.row, spot.column, kNobody);
  if (IsShown()) _boardTiles->ShowEmpty(spot);
}

bool GameBoard::CanUndoLastMove() const {
  const Mark mine = MarkToMove();
  // The search starts after the opening marks, so one of the same side does not count as a move.
  return std::any_of(_moves.begin() + static_cast<std::ptrdiff_t>(_openingMarks), _moves.end(),
                     [&](Spot spot) { return MarkAt(spot) == mine; });
}

void GameBoard::UndoLastMove() {
  if (!CanUndoLastMove()) return;
  const Mark mine = MarkToMove();
  // With X to move after X and O have played, this removes O, then X, and stops. The check above
  // ensures that such a move exists; without it UndoOnce would stop at the opening marks and the
  // loop would never end.
  for (bool mineTakenBack = false; !mineTakenBack;) {
    mineTakenBack = MarkAt(_moves.back()) == mine;
    UndoOnce();
  }
}

int GameBoard::EvaluateBoard() const {
  const std::vector<Spot> run = GetPositionsOfWinningMarks();
  return run.empty() ? kNobody : SideOf(MarkAt(run.front()));
}

std::vector<Spot> GameBoard::GetPositionsOfWinningMarks() const {
  for (const LineParams& line : _scanLines) {
    Run run;
    for (int last = 0; last < line.MaxLength; ++last) {
      if (run.Extend(MarkAt(line.At(last))) < WinningLength) continue;
      std::vector<Spot> spots;
      // With a winning length of 3 and the run completed at place 4, these are places 2, 3 and 4.
      for (int k = last - WinningLength + 1; k <= last; ++k) spots.push_back(line.At(k));
      return spots;
    }
  }
  return {};
}

int GameBoard::GetBoardScoreForLength(int desiredLength) const {
  int score = 0;
  for (const LineParams& line : _scanLines) {
    Run run;
    for (int k = 0; k < line.MaxLength; ++k) {
      if (run.Extend(MarkAt(line.At(k))) < desiredLength) continue;
      score += SideOf(run.mark);
      // Starts the count again so that runs do not overlap: for length 2, three equal marks in a
      // row count once and four count twice.
      run.length = 0;
    }
  }
  return score;
}

int GameBoard::GetTotalBoardScore() const {
  // Single marks count against their side, while longer runs weigh the fifth power of their
  // length: 32 for two and 243 for three.
  int total = -GetBoardScoreForLength(1);
  for (int n = 2; n <= WinningLength; ++n) total += n * n * n * n * n * GetBoardScoreForLength(n);
  return total;
}

void GameBoard::SetMarkAt(int row, int column, Mark newMark) {
  // Goes by the new mark alone, so the count stays right only if the call fills a blank cell or
  // clears a marked one.
  AvailableMoves += newMark == Mark::BLANK ? 1 : -1;
  _marks[row * _boardWidth + column] = newMark;
}

bool GameBoard::IsBoardFull() const { return std::ranges::find(_marks, Mark::BLANK) == _marks.end(); }

void GameBoard::ShowVisual(int row, int col) {
  // Over a marked cell the earlier preview stays where it was.
  if (IsTileMarked(row, col)) return;
  // Only one preview spot is remembered, so the old one must be hidden before it is overwritten.
  HideVisual();
  _lastVisualSpot = {row, col};
  if (IsShown()) _boardTiles->ShowPreview(_lastVisualSpot, MarkToMove());
}

void GameBoard::HideVisual() {
  if (IsShown()) _boardTiles->HidePreview(_lastVisualSpot);
}

}  // namespace qm::Noughtix
