#include "engine/time/request.h"

#include "engine/time/scheduler.h"

namespace qm {
namespace {

// The call lives in the routine's frame, so stopping the routine cancels it.
Routine AwaitReply(HttpRequest request, std::function<void(const HttpResponse&)> done) {
  std::optional<HttpResponse> reply;
  const HttpCall call =
      Http::Send(std::move(request), [&reply](const HttpResponse& response) { reply = response; });
  do {
    co_await NextFrame();
  } while (!reply);
  if (done) done(*reply);
}

}  // namespace

Task SendRequest(SceneItem& owner, HttpRequest request, std::function<void(const HttpResponse&)> done) {
  return Scheduler::Current().Start(owner, AwaitReply(std::move(request), std::move(done)), false);
}

}  // namespace qm
