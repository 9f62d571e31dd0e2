/*
 * Clamps before the cast, which is undefined for a double outside int's range; 2.9 gives 2, NaN
 * gives INT_MAX.
 */
#include "tybrel/ilog.h"

#include <climits>
#include <cmath>

namespace qm {

int ILog::Whole(Span span) { return static_cast<int>(std::fmax(std::fmin(span.count(), INT_MAX), INT_MIN)); }

}  // namespace qm
