#pragma once

#include <memory>
#include <string>

#include "providers/backend_suite.h"

namespace qm {

// The backend suite without an account. Events and crash reports go to the journals "analytics" and
// "crashes", push messaging is unavailable, and the remote values are the JSON object at `remoteConfigUrl`,
// or the shipped file when that is empty. Throws AssetError when that file is needed and is no JSON object.
std::shared_ptr<BackendSuite> MakeLocalSuite(std::string remoteConfigUrl);

}  // namespace qm
