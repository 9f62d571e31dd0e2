#pragma once

#include <spawn.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"

namespace qm {

// Starts the app itself as a process, unseen and unheard. The caller ends it and waits for it.
inline pid_t StartRealProgram(const std::filesystem::path& dataFolder) {
  std::vector<std::string> words{"env", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                 "QUILLMARSH_LOOPBACK_ONLY=1"};
  words.insert(words.end(),
               {Files::ProgramFolder() / "quillmarsh", "--size", "90x160", "--data", dataFolder});
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "env", nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("Cannot start the program");
  }
  return child;
}

}  // namespace qm
