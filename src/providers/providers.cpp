/*
 * Holds the single set of chosen providers, registered with PerRun.
 */
#include "providers/providers.h"

#include "platform/per_run.h"

namespace qm {
namespace {

Providers chosen;
const PerRun kReset{chosen};

}  // namespace

Providers& Providers::Chosen() { return chosen; }

}  // namespace qm
