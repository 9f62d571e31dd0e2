/*
 * Synthesises the effects and the music, writes each clip as an Ogg file to its own subfolder, and
 * prints its length and levels.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "sounds/catalogue.h"
#include "sounds/ogg_file.h"

namespace {

using namespace qm::sounds;

void WriteAll(const std::filesystem::path& folder, const std::vector<NamedClip>& sounds) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, clip] : sounds) {
    WriteOgg(folder / (name + ".ogg"), clip);
    // Uses the window that the effects are levelled with, so a figure below an effect's target
    // shows that the peak ceiling held its gain back.
    fmt::print("{:<28}{:6.2f} s   peak {:.2f}   loudest 50 ms {:.1f} dB\n", name,
               static_cast<double>(clip.front().size()) / kSampleRate, Peak(clip), Loudness(clip, 0.05));
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Synthesises Quillmarsh's sound effects and music.");
  std::string folder = "assets/Audio";
  app.add_option("folder", folder, "Where to write Effects/ and Music/")->capture_default_str();
  // On a usage error or a call for help this macro returns from main.
  CLI11_PARSE(app, argc, argv);
  try {
    // The clips are made before WriteAll runs, so a failure in synthesis leaves this folder
    // untouched and ends in code 2.
    WriteAll(std::filesystem::path(folder) / "Effects", MakeEffects());
    WriteAll(std::filesystem::path(folder) / "Music", MakeMusic());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
  }
}
