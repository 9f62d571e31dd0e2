#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class LogLevel { Info, Warning, Error };

// Writes lines to stderr. "<color=#rrggbb>…</color>" and named colours show as colours on a terminal and
// are dropped elsewhere. Safe on any thread.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // The lowest level that reaches stderr; at first all do. The shipped app prints errors only, so whatever
  // the player must hear of is an error.
  static void SetLowestPrinted(LogLevel level);

  // While off, every line is dropped. It is on at first.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  // `text` as it is printed. Control characters are blanked, since a line may quote a server's reply.
  static std::string Render(std::string_view text, bool terminal);
};

// For tests: while one lives, log lines come here, tags and all, instead of going to stderr. Several may
// live at once, and each gets every line.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  // The number of lines that hold `piece`.
  int Count(std::string_view piece) const;
  int Count(LogLevel level, std::string_view piece = {}) const;
  bool Contains(std::string_view piece) const { return Count(piece) > 0; }
  bool Contains(LogLevel level, std::string_view piece) const { return Count(level, piece) > 0; }
  // Every line, each ended by a line feed.
  std::string Text() const;
  void Clear();

 private:
  friend class Log;
  std::vector<Line> _lines;
};

}  // namespace qm
