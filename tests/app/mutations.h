#pragma once

#include <string>

#include "platform/random.h"

// Ways of damaging a file or a reply.
namespace qm {

// Flips, inserts, drops, repeats or cuts off bytes.
std::string MutateBytes(std::string bytes, Random& random);
// Mostly damage that leaves the text well formed, and so gets past the parser: another number, or in JSON
// another value, a member less or an item more. JSON inside a JSON text is damaged likewise.
std::string MutateText(std::string text, Random& random);

}  // namespace qm
