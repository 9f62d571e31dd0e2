#pragma once

#include <string>
#include <vector>

namespace qm {

// Starts a helper program from the search path and does not wait for it. No shell is involved, so the
// arguments reach it as they are. False, after a log line, when it could not be started. Main thread only.
bool StartProcess(std::vector<std::string> commandLine);

}  // namespace qm
