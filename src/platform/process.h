#pragma once

#include <string>
#include <vector>

namespace qm {

// Starts a helper program from the search path and does not wait for it. No shell is involved, so the
// arguments reach it as they are. False, after a log line, when it could not be started. Main thread only.
bool StartProcess(std::vector<std::string> commandLine);

// Hands the pages that the allocator holds free, also those between pieces still in use, back to the system.
// It walks the whole heap, a millisecond or two, so it belongs where a frame is long anyway.
void ReturnFreedMemory();

}  // namespace qm
