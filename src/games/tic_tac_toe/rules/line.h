#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm::Noughtix {

// A cell of the board, or a step from one cell to the next. Row 0 is the top.
struct Spot {
  int row = 0;
  int column = 0;

  bool operator==(const Spot&) const = default;
};

// Marks as the line analysis counts them, which are also the results of a match.
inline constexpr int kCross = 1;
inline constexpr int kNought = -1;
inline constexpr int kNobody = 0;

// Named for the board turned on its side: a `Horizontal` line runs down a column.
enum class LineDirection { Horizontal = 0, Vertical = 1, Diagonal = 2, InverseDiagonal = 3 };

struct LineDirectionsVectors {
  static constexpr std::array<Spot, 4> Dirs{{{1, 0}, {0, 1}, {1, 1}, {-1, 1}}};

  static constexpr Spot Of(LineDirection direction) { return Dirs[static_cast<int>(direction)]; }
};

// Where a straight line of cells lies. X is the row, Y the column.
struct LineParams {
  // The line from `start` to the edge of the board.
  static LineParams From(Spot start, Spot step, int boardWidth);

  Spot At(int index) const { return {StartX + index * XRate, StartY + index * YRate}; }

  int StartX = 0;
  int StartY = 0;
  int XRate = 0;
  int YRate = 0;
  int MaxLength = 0;
};

// One row, column or diagonal with its marks, and for each side three zones: the empty positions of every
// window of winning length that is free of the opponent and holds all but one of the marks needed (win), all
// but two (danger), or any (expansion). A position is listed once for each window that yields it.
class Line {
 public:
  using Zone = std::vector<int>;

  Line(const LineParams& parameters, int winLength) { Init(parameters, winLength); }

  void Init(const LineParams& parameters, int winLength);
  void InitContents() { Contents.assign(Params.MaxLength, kNobody); }

  // Fills `parameters` with the line from row x, column y. False when there can be no such line.
  static bool CheckPossibleLine(int x, int y, int winLength, int boardWidth, int xRate, int yRate,
                                LineParams& parameters);

  void PlayAt(int pos, int mark);
  void UnPlayAt(int pos) { PlayAt(pos, kNobody); }
  void UpdateContents();

  // "x", "o" or a space for each cell.
  std::string ContentsToString() const;
  Zone GetWinList(std::string_view contents, int mark) const;
  Zone GetDangerList(std::string_view contents, int mark) const;
  Zone GetExpansionList(std::string_view contents, int mark) const;
  // The empty positions of the windows that hold `amount` of these marks and none of the other side's.
  static Zone GetMatchedPatterns(std::string_view contents, int mark, int winLength, int amount);

  bool Winnable() const { return Params.MaxLength >= WinLength; }
  Spot GetPos(int index) const { return Params.At(index); }
  int GetPosLinear(int index, int boardWidth) const {
    return GetPos(index).row * boardWidth + GetPos(index).column;
  }
  int GetIndexFromX(int x) const { return Params.XRate == 0 ? 0 : (x - Params.StartX) / Params.XRate; }
  int GetIndexFromY(int y) const { return Params.YRate == 0 ? 0 : (y - Params.StartY) / Params.YRate; }

  std::vector<int> Contents;
  LineParams Params;
  int WinLength = 0;
  // Whether a cross, or a nought, has ever stood on the line; taking it back does not clear them.
  bool ContainsX = false;
  bool ContainsY = false;
  Zone ExpansionZoneX, DangerZoneX, WinZoneX;
  Zone ExpansionZoneO, DangerZoneO, WinZoneO;

 private:
  void UpdateMarks();
  void UpdateZones();
};

}  // namespace qm::Noughtix
