#pragma once

#include <optional>

#include "platform/http.h"

// The half of Http that talks to libcurl.
namespace qm {

// The failure of a request that must not be sent at all, or nothing when it may be.
std::optional<HttpResponse> RefuseHttpRequest(const HttpRequest& request, bool loopbackOnly);

// Sends the request, follows its redirects and waits for the answer.
HttpResponse RunHttpRequest(HttpRequest request, bool loopbackOnly, const std::stop_token& stop);

}  // namespace qm
