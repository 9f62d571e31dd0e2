#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace qm {

// Reads one command a line and answers each with one line of JSON, until "quit" or the end of the input.
// docs/architecture.md lists the commands.
void ServeCommands(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace qm
