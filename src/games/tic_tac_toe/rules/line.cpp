/*
 * Lays a straight line of cells across a board and keeps track of where each side could still
 * complete a winning run on it. CheckPossibleLine measures a line and Init sizes its contents.
 * Each PlayAt then writes one mark and rebuilds the zones from a text copy of the line, so taking
 * a mark back needs no code of its own.
 */
#include "games/tic_tac_toe/rules/line.h"

#include <algorithm>

namespace qm::Noughtix {
namespace {

constexpr char kEmpty = ' ';

char Letter(int mark) { return mark == kCross ? 'x' : mark == kNought ? 'o' : kEmpty; }

}  // namespace

LineParams LineParams::From(Spot start, Spot step, int boardWidth) {
  LineParams line{start.row, start.column, step.row, step.column, 0};
  const auto onBoard = [&](Spot spot) {
    return spot.row >= 0 && spot.row < boardWidth && spot.column >= 0 && spot.column < boardWidth;
  };
  while (line.MaxLength < boardWidth && onBoard(line.At(line.MaxLength))) ++line.MaxLength;
  return line;
}

void Line::Init(const LineParams& parameters, int winLength) {
  // Params must come first, because InitContents takes the length from it.
  Params = parameters;
  WinLength = winLength;
  InitContents();
}

bool Line::CheckPossibleLine(int x, int y, int winLength, int boardWidth, int xRate, int yRate,
                             LineParams& parameters) {
  // A line shorter than winLength still counts as possible; Winnable sorts it out later.
  const bool possible = winLength > 0 && boardWidth > 0;
  parameters = LineParams::From({x, y}, {xRate, yRate}, possible ? boardWidth : 0);
  return possible;
}

void Line::PlayAt(int pos, int mark) {
  Contents[pos] = mark;
  UpdateContents();
}

void Line::UpdateContents() {
  UpdateMarks();
  UpdateZones();
}

void Line::UpdateMarks() {
  for (int mark : Contents) {
    ContainsX |= mark == kCross;
    ContainsY |= mark == kNought;
  }
}

void Line::UpdateZones() {
  if (!Winnable()) return;
  const std::string contents = ContentsToString();
  ExpansionZoneX = GetExpansionList(contents, kCross);
  DangerZoneX = GetDangerList(contents, kCross);
  WinZoneX = GetWinList(contents, kCross);
  ExpansionZoneO = GetExpansionList(contents, kNought);
  DangerZoneO = GetDangerList(contents, kNought);
  WinZoneO = GetWinList(contents, kNought);
}

std::string Line::ContentsToString() const {
  std::string text(Contents.size(), kEmpty);
  std::ranges::transform(Contents, text.begin(), Letter);
  return text;
}

Line::Zone Line::GetWinList(std::string_view contents, int mark) const {
  return GetMatchedPatterns(contents, mark, WinLength, WinLength - 1);
}

Line::Zone Line::GetDangerList(std::string_view contents, int mark) const {
  return GetMatchedPatterns(contents, mark, WinLength, WinLength - 2);
}

Line::Zone Line::GetExpansionList(std::string_view contents, int mark) const {
  Zone zone;
  // Starts at 1, so wholly empty windows add nothing, and ends at WinLength - 1, so the win and
  // danger cells are in here too.
  for (int amount = 1; amount < WinLength; ++amount) {
    const Zone more = GetMatchedPatterns(contents, mark, WinLength, amount);
    zone.insert(zone.end(), more.begin(), more.end());
  }
  return zone;
}

Line::Zone Line::GetMatchedPatterns(std::string_view contents, int mark, int winLength, int amount) {
  const int side = mark == kCross ? kCross : kNought;
  Zone zone;
  for (int start = 0; start + winLength <= std::ssize(contents); ++start) {
    const std::string_view window = contents.substr(start, winLength);
    // The sides are 1 and -1, so negating one gives its opponent. With winLength 3 and amount 1, "
    // x  " yields 0 and 2 from the first window, then 2 and 3 from the second.
    if (std::ranges::count(window, Letter(-side)) > 0 || std::ranges::count(window, Letter(side)) != amount)
      continue;
    for (int k = 0; k < winLength; ++k) {
      if (window[k] == kEmpty) zone.push_back(start + k);
    }
  }
  return zone;
}

}  // namespace qm::Noughtix
