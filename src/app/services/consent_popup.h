/*
 * Declares the builder of the consent popup, which returns it hidden.
 */
#pragma once

#include "services/consent/gdpr.h"

namespace qm {

GDPR& BuildConsentPopup(Object& root);

}  // namespace qm
