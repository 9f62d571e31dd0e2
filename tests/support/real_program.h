#pragma once

#include <spawn.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"

namespace qm {

// Starts a process, which the caller waits for.
inline pid_t StartProgram(std::vector<std::string> words,
                          const posix_spawn_file_actions_t* streams = nullptr) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], streams, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("Cannot start " + words[0]);
  }
  return child;
}

// Starts the app itself, unseen and unheard. The caller ends it and waits for it.
inline pid_t StartRealProgram(const std::filesystem::path& dataFolder) {
  return StartProgram({"env", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "QUILLMARSH_LOOPBACK_ONLY=1",
                       Files::ProgramFolder() / "quillmarsh", "--size", "90x160", "--data", dataFolder});
}

}  // namespace qm
