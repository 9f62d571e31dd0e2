/*
 * Turns the command line into settings and the program's outcome into an exit status. AddTo binds
 * the options to the fields, Run parses and then starts the program, and ParseSize checks the one
 * option with a format of its own.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace qm {

// The options that quillmarsh and quillmarsh-drive share, and how both end.
struct CommandLine {
  std::filesystem::path dataFolder;
  std::filesystem::path assetsFolder;
  std::optional<Vec2i> size;
  std::string scene;

  // The options write into this object through references and a captured `this`, so it must stay
  // where it is until parsing is over.
  void AddTo(CLI::App& app) {
    app.add_option("--data", dataFolder, "Folder for the player's data")->type_name("DIR");
    app.add_option("--assets", assetsFolder, "Folder searched before the shipped assets")
        ->check(CLI::ExistingDirectory);
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { size = ParseSize(text); }, "Screen size in pixels")
        ->type_name("WxH");
    app.add_option("--scene", scene, "Scene to open in place of Home")->type_name("NAME");
  }

  // Parses the arguments and runs the program. A fault ends it with one line and status 1, bad arguments
  // with 2.
  static int Run(CLI::App& app, int argc, char** argv, const std::function<void()>& program) {
    try {
      app.parse(argc, argv);
      program();
      return 0;
    } catch (const CLI::Success& help) {
      // Success, thrown for instance by --help, also derives from std::exception, so it has to be
      // caught first to avoid being reported as a fault.
      return app.exit(help);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
      return dynamic_cast<const CLI::Error*>(&error) ? 2 : 1;
    }
  }

 private:
  static Vec2i ParseSize(const std::string& text) {
    constexpr int kLeast = 90;
    constexpr int kMost = 4096;
    Vec2i parsed(0);
    char separator = 0;
    std::istringstream stream(text);
    stream >> parsed.x >> separator >> parsed.y;
    // Requiring the end of the text refuses "540x960px". The clamp tests both sides at once:
    // 80x960 becomes 90x960, differs from what was parsed and is refused.
    if (!stream || !stream.eof() || separator != 'x' || parsed != glm::clamp(parsed, kLeast, kMost)) {
      throw CLI::ValidationError("--size",
                                 fmt::format("wants WxH, each from {} to {}, as in 540x960", kLeast, kMost));
    }
    return parsed;
  }
};

}  // namespace qm
