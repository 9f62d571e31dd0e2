#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace qm::bench {

// A moment that one of bench/programs reported: when the benchmark heard of it, and its figure.
struct Moment {
  double ms = 0;
  double figure = 0;
};

using Moments = std::map<std::string, Moment>;

struct ProgramOptions {
  std::string arguments;
  // An X display to open a real window on, such as ":3". Without one the programs run on SDL's offscreen
  // OpenGL renderer.
  std::string display;
  // More assignments for the shell to put before the program.
  std::string environment;
  // Told of each moment as the program reports it.
  std::function<void(const std::string& moment, double figure)> heard;
};

// The arguments of quillmarsh-bench-app: the episode, and the data and asset folders inside `folder`.
std::string AppArguments(const std::string& episode, const std::filesystem::path& folder);

// Runs one of bench/programs and gives the moments that it reported, and "exit". Throws when it fails.
Moments RunProgram(const std::string& program, const ProgramOptions& options = {});

}  // namespace qm::bench
