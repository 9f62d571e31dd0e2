/*
 * Runs a measured program through the shell and turns the lines it prints into a map of moments.
 * Each line is handled as it arrives, so its time is taken on this side, from before the program
 * was launched.
 */
#include "bench/support/programs.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "platform/files.h"

namespace qm::bench {

std::string AppArguments(const std::string& episode, const std::filesystem::path& folder) {
  // The quotes keep a path with spaces in one argument; no part may itself hold a single quote.
  return fmt::format("'{}' '{}/data' '{}/assets'", episode, folder.string(), folder.string());
}

Moments RunProgram(const std::string& program, const ProgramOptions& options) {
  // The full redraw is asked for by name only, never inherited.
  const std::string video = options.display.empty() ? "SDL_VIDEODRIVER=offscreen"
                                                    : "SDL_VIDEODRIVER=x11 DISPLAY=" + options.display;
  // The caller's assignments follow the fixed ones, so they win where both set the same variable.
  const std::string command = fmt::format(
      "exec env -u QUILLMARSH_FULL_REDRAW SDL_AUDIODRIVER=dummy QUILLMARSH_LOOPBACK_ONLY=1 LC_ALL=C {} {} "
      "'{}' {}",
      video, options.environment, (Files::ProgramFolder() / program).string(), options.arguments);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [start] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  Moments moments;
  FILE* output = popen(command.c_str(), "r");
  // Each line is a moment's name, which may hold spaces, and then its figure.
  for (std::array<char, 256> line{}; output && std::fgets(line.data(), line.size(), output);) {
    const std::string text(line.data());
    // The last space divides the line: "cpu Blocks level 12.5" gives "cpu Blocks level" and 12.5.
    const size_t space = text.rfind(' ');
    if (space == std::string::npos) continue;
    const std::string moment = text.substr(0, space);
    const double figure = std::strtod(text.c_str() + space + 1, nullptr);
    // A repeated moment keeps only its latest time and figure, though the listener hears each one.
    moments[moment] = {elapsed(), figure};
    if (options.heard) options.heard(moment, figure);
  }
  // Closing waits for the program to end, so "exit" below includes its shutdown.
  if (!output || pclose(output) != 0) throw std::runtime_error(program + " failed");
  moments["exit"] = {elapsed()};
  return moments;
}

}  // namespace qm::bench
