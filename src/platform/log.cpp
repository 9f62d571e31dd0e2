/*
 * Sends each log line either to the living captures or to stderr. Log::Write first drops the line
 * if output is off, then copies it to every registered LogCapture; only when there is none does it
 * apply the lowest level, render the tags and print. Captures therefore also hold lines below that
 * level. One mutex guards the list of captures and the lines in each.
 */
#include "platform/log.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <functional>
#include <mutex>
#include <utility>

#include "platform/per_run.h"

namespace qm {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kPlainColour = "\x1b[39m";

std::mutex mutex;
// Held by address, so a capture must stay where it was made until its destructor takes it off the
// list.
std::vector<std::reference_wrapper<LogCapture>> captures;
std::atomic<LogLevel> lowestPrinted = LogLevel::Info;
std::atomic<bool> outputOn = true;
const PerRun kReset = PerRun::Calling([] {
  lowestPrinted = LogLevel::Info;
  outputOn = true;
});

std::string TerminalColour(std::string_view colour) {
  static constexpr std::pair<std::string_view, int> kNamed[] = {
      {"red", 31},    {"green", 32}, {"yellow", 33}, {"orange", 33}, {"blue", 34}, {"magenta", 35},
      {"purple", 35}, {"cyan", 36},  {"white", 37},  {"grey", 90},   {"gray", 90}, {"lime", 92}};
  for (const auto& [name, code] : kNamed) {
    if (colour == name) return fmt::format("\x1b[{}m", code);
  }
  // "#ff8000" is read as 0xff8000 and gives 255;128;0. An unknown name or a shorter code gives no
  // escape sequence, so the colour stays as it was.
  if (colour.size() < 7 || colour[0] != '#') return {};
  unsigned rgb = 0;
  std::from_chars(colour.data() + 1, colour.data() + 7, rgb, 16);
  return fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
}

}  // namespace

std::string Log::Render(std::string_view text, bool terminal) {
  std::string line;
  bool coloured = false;
  while (!text.empty()) {
    // An opening tag that lacks its ">" is printed as ordinary text.
    const size_t tagEnd = text.starts_with(kOpenTag) ? text.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      if (terminal) line += TerminalColour(text.substr(kOpenTag.size(), tagEnd - kOpenTag.size()));
      coloured = terminal;
      text.remove_prefix(tagEnd + 1);
    } else if (text.starts_with(kCloseTag)) {
      // Colours do not nest: the first closing tag returns to the plain colour, and a second one
      // adds nothing.
      if (std::exchange(coloured, false)) line += kPlainColour;
      text.remove_prefix(kCloseTag.size());
    } else {
      // The cast keeps the bytes of UTF-8 letters, which are negative where char is signed, from
      // passing for control characters.
      const bool control = static_cast<unsigned char>(text[0]) < ' ' && text[0] != '\n' && text[0] != '\t';
      line += control ? ' ' : text[0];
      text.remove_prefix(1);
    }
  }
  // Keeps a colour left open from running on into later lines.
  if (coloured) line += kPlainColour;
  return line;
}

void Log::SetLowestPrinted(LogLevel level) { lowestPrinted = level; }

void Log::SetEnabled(bool enabled) { outputOn = enabled; }
bool Log::Enabled() { return outputOn; }

void Log::Write(LogLevel level, std::string_view text) {
  if (!outputOn) return;
  {
    const std::scoped_lock lock(mutex);
    for (LogCapture& capture : captures) capture._lines.push_back({level, std::string(text)});
    if (!captures.empty()) return;
  }
  if (level < lowestPrinted) return;
  static const bool terminal = isatty(STDERR_FILENO);
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // One call a line, so that lines of different threads do not mix.
  std::fputs((prefix + Render(text, terminal) + '\n').c_str(), stderr);
}

LogCapture::LogCapture() {
  const std::scoped_lock lock(mutex);
  captures.emplace_back(*this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(mutex);
  std::erase_if(captures, [this](const LogCapture& capture) { return &capture == this; });
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  const std::scoped_lock lock(mutex);
  return _lines;
}

int LogCapture::Count(std::string_view piece) const {
  // The lock is taken inside each call; holding it here as well would deadlock, as std::mutex is
  // not recursive. A new level must be added to this sum.
  return Count(LogLevel::Info, piece) + Count(LogLevel::Warning, piece) + Count(LogLevel::Error, piece);
}

int LogCapture::Count(LogLevel level, std::string_view piece) const {
  const std::scoped_lock lock(mutex);
  // An empty piece is found in every line, so it counts all lines of the level.
  return static_cast<int>(std::ranges::count_if(_lines, [&](const Line& line) {
    return line.level == level && line.text.find(piece) != std::string::npos;
  }));
}

std::string LogCapture::Text() const {
  std::string text;
  for (const Line& line : Lines()) text += line.text + '\n';
  return text;
}

void LogCapture::Clear() {
  const std::scoped_lock lock(mutex);
  _lines.clear();
}

}  // namespace qm
