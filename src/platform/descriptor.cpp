/*
 * Closes the descriptor, unless its number is negative, meaning none is held.
 */
#include "platform/descriptor.h"

#include <unistd.h>

namespace qm {

Descriptor::~Descriptor() {
  if (_number >= 0) close(_number);
}

}  // namespace qm
