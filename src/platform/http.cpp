#include "platform/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <list>
#include <thread>

#include "platform/http_transfer.h"
#include "platform/per_run.h"

namespace qm {
namespace {

// Each request runs on a thread of its own: name look-ups and TLS handshakes would cost the main thread
// whole frames, and the app never has more than a handful under way.
struct Transfer {
  uint64_t id = 0;
  bool wanted = true;
  std::function<void(const HttpResponse&)> onDone;
  HttpResponse response;
  std::atomic<bool> finished = false;
  std::jthread thread;  // last, so that it is joined before the rest goes
};

std::list<Transfer> transfers;
uint64_t lastId = 0;  // never reset: a handle left over from an earlier run must match nothing
std::atomic<bool> loopbackOnly = false;
const PerRun kReset = PerRun::Calling([] { loopbackOnly = false; });

auto FindWanted(uint64_t id) {
  return std::ranges::find_if(transfers, [id](const Transfer& each) { return each.wanted && each.id == id; });
}

}  // namespace

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
  const HttpCall previous(std::exchange(_id, std::exchange(other._id, 0)));
  return *this;
}

void HttpCall::Cancel() {
  if (_id == 0) return;
  const auto transfer = FindWanted(std::exchange(_id, 0));
  if (transfer == transfers.end()) return;
  transfer->wanted = false;
  transfer->thread.request_stop();
  // Dropped last: what the callback captured may own further calls, or this very handle.
  const auto dropped = std::exchange(transfer->onDone, nullptr);
}

bool HttpCall::IsPending() const { return FindWanted(_id) != transfers.end(); }

HttpCall Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  Transfer& transfer = transfers.emplace_back();
  transfer.id = ++lastId;
  transfer.onDone = std::move(onDone);
  // A refusal needs no thread, and so arrives on the same frame in every run.
  if (auto refusal = RefuseHttpRequest(request, loopbackOnly)) {
    transfer.response = std::move(*refusal);
    transfer.finished = true;
  } else {
    transfer.thread = std::jthread([&transfer, request = std::move(request)](const std::stop_token& stop) {
      transfer.response = Fetch(request, stop);
      transfer.finished = true;
    });
  }
  return HttpCall(transfer.id);
}

void Http::Poll() {
  // Callbacks send and cancel, so the list is searched afresh after each; what they send waits for the
  // next poll.
  const auto isDue = [newest = lastId](const Transfer& each) { return each.id <= newest && each.finished; };
  for (auto due = std::ranges::find_if(transfers, isDue); due != transfers.end();
       due = std::ranges::find_if(transfers, isDue)) {
    const auto onDone = std::move(due->onDone);
    const HttpResponse response = std::move(due->response);
    transfers.erase(due);
    if (onDone) onDone(response);
  }
}

size_t Http::Pending() { return std::ranges::count(transfers, true, &Transfer::wanted); }

HttpResponse Http::Fetch(HttpRequest request, const std::stop_token& stop) {
  return RunHttpRequest(std::move(request), loopbackOnly, stop);
}

std::string Http::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

void Http::RestrictToLoopback() { loopbackOnly = true; }

void Http::CancelAll() {
  std::list<Transfer> ending;
  ending.swap(transfers);
  for (Transfer& transfer : ending) transfer.thread.request_stop();
}

}  // namespace qm
