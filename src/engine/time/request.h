#pragma once

#include <functional>

#include "engine/scene/scene_item.h"
#include "platform/http.h"

namespace qm {

// Sends an HTTP request and hands the reply to `done` in a later frame. Destroying the owner or stopping the
// task cancels the request, and `done` is then never called.
Task SendRequest(SceneItem& owner, HttpRequest request, std::function<void(const HttpResponse&)> done);

}  // namespace qm
