#include "tybrel/sending/send_queues.h"

#include <fmt/format.h>

#include "tybrel/core/exceptions.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/limit_queue.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/settings.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/core/tybrel_host.h"
#include "tybrel/storage/tybrel_data.h"

namespace qm {
namespace {

constexpr size_t kQueueSize = 100;
constexpr int kMaxFailuresInARow = 3;
constexpr std::chrono::milliseconds kSendPause(200);
constexpr const char* kOwner = "VAZLog";
constexpr int kStopPriority = 2;  // after whatever queues records, before the store is written
constexpr const char* CachedRequestList = "Request_Queue";

LimitQueue<DataWrapper> waitingQueue(kQueueSize);
LimitQueue<DataWrapper> noWaitingQueue(kQueueSize);
const PerRun kReset = PerRun::Calling([] {
  waitingQueue.Clear();
  noWaitingQueue.Clear();
});
Guarded<bool> opened;

// The record that is out of the waiting queue for its send. A game stop saves it with the rest, as the
// first of the saved list, since the app may not live to hear the answer. Whoever moves records between the
// queue, the send and the store holds this lock.
struct UnderWay {
  std::optional<DataWrapper> wrapper;
  bool saved = false;
};
Guarded<UnderWay> underWay;

bool HasCollector() { return !TybrelSettings::Get().collectorHost.empty(); }
bool Quitting() { return TybrelThreadUtils::StopToken().stop_requested(); }

// Takes the saved list out of the store, leaving out the record under way.
Json::array_t TakeSaved(UnderWay& sending) {
  Json::array_t saved;
  TybrelLogUtils::Attempt([&] { saved = TybrelData::GetOrDefault(CachedRequestList, saved); },
                          kTybrelMessageColor);
  TybrelData::Delete(CachedRequestList);
  if (std::exchange(sending.saved, false) && !saved.empty()) saved.erase(saved.begin());
  return saved;
}

// Nothing when the queue is empty or its front record is held; that one goes to the back.
std::optional<DataWrapper> BeginSend() {
  const auto sending = underWay.Lock();
  std::optional<DataWrapper> front = waitingQueue.Dequeue();
  if (front && front->Sent) {
    waitingQueue.Enqueue(std::move(*front));
    return std::nullopt;
  }
  return sending->wrapper = std::move(front);
}

void EndSend(bool delivered) {
  const auto sending = underWay.Lock();
  if (sending->saved && delivered) {
    TybrelData::Atomically([&] { TybrelData::Save(CachedRequestList, TakeSaved(*sending)); });
  } else if (!sending->saved && !delivered) {
    sending->wrapper->OnSendFail();
    if (sending->wrapper->IsLegal()) waitingQueue.Enqueue(std::move(*sending->wrapper));
  }
  *sending = {};
}

bool Deliver(const DataWrapper& wrapper, int failuresBefore) {
  try {
    wrapper.Send();
    return true;
  } catch (const AggregateException&) {
    if (Quitting()) return false;
    TybrelLogUtils::Warning(fmt::format("Sending message to server fail count {}", failuresBefore + 1),
                            kTybrelMessageColor);
  } catch (const std::exception& error) {
    TybrelLogUtils::Error(error, kTybrelMessageColor);
  }
  return false;
}

}  // namespace

void SendQueues::Open() {
  const auto isOpen = opened.Lock();
  if (std::exchange(*isOpen, true)) return;
  // Loading empties the saved list, so it must never happen without the saving in place.
  TybrelHost::OnGameStop(kOwner, kStopPriority, SaveRequest, AtQuit::Always);
  TybrelHost::OnGameContinue(kOwner, 0, LoadRequests);
  LoadRequests();
}

void SendQueues::AddWaiting(DataWrapper wrapper) { waitingQueue.Enqueue(std::move(wrapper)); }
void SendQueues::AddNoWaiting(DataWrapper wrapper) { noWaitingQueue.Enqueue(std::move(wrapper)); }
std::vector<DataWrapper> SendQueues::Waiting() { return waitingQueue.ToListInstance(); }

void SendQueues::FlushWaitQueue() {
  if (waitingQueue.IsEmpty() || !HasCollector()) return;
  TybrelLogUtils::Info(fmt::format("{} requests is waiting in the main execute queue", waitingQueue.Count()),
                       kTybrelMessageColor);
  // Held records keep this loop going until a game stop, so new ones are sent as their turn comes.
  int streak = 0;
  while (!waitingQueue.IsEmpty() && streak < kMaxFailuresInARow) {
    if (const auto wrapper = BeginSend()) {
      const bool delivered = Deliver(*wrapper, streak);
      EndSend(delivered);
      streak = delivered ? 0 : streak + 1;
    }
    if (!TybrelThreadUtils::Sleep(kSendPause)) return;
  }
  if (streak == kMaxFailuresInARow)
    TybrelLogUtils::Warning("The connection to server is unstable", kTybrelMessageColor);
}

void SendQueues::FlushNoWaitQueue() {
  while (HasCollector() && !Quitting()) {
    const auto wrapper = noWaitingQueue.Dequeue();
    if (!wrapper) return;
    TybrelLogUtils::Attempt([&] { wrapper->Send(); }, kTybrelMessageColor, LogLevel::Warning);
  }
}

void SendQueues::SaveRequest() {
  const auto sending = underWay.Lock();
  size_t count = 0;
  // One step, or the file of an earlier stop could be written with the list missing.
  TybrelData::Atomically([&] {
    // There is a saved list already when the app quits while stopped.
    Json::array_t saved = TakeSaved(*sending);
    for (const DataWrapper& wrapper : waitingQueue.DequeueAll()) saved.push_back(wrapper.ToJson());
    if (saved.size() > kQueueSize + 1) saved.erase(saved.begin(), saved.end() - (kQueueSize + 1));
    if (sending->wrapper) saved.insert(saved.begin(), sending->wrapper->ToJson());
    sending->saved = sending->wrapper.has_value();
    count = saved.size();
    TybrelData::Save(CachedRequestList, saved);
  });
  TybrelLogUtils::Info(fmt::format("Unsent requests Save success : {} requests", count), kTybrelMessageColor);
}

void SendQueues::LoadRequests() {
  const auto sending = underWay.Lock();
  if (!TybrelData::HasKey(CachedRequestList)) return;
  // A saved request is aimed anew at the collector that is set now, so while the settings cannot be read
  // none can be restored, and all of them stay saved for a later run.
  if (!TybrelLogUtils::Attempt([] { TybrelSettings::Get(); }, kTybrelMessageColor)) return;
  std::vector<DataWrapper> restored;
  // Those that fail now are of a wrong form, and would fail in every run.
  for (const Json& saved : TakeSaved(*sending)) {
    TybrelLogUtils::Attempt([&] { restored.push_back(DataWrapper::Restore(saved)); }, kTybrelMessageColor);
  }
  TybrelLogUtils::Info(fmt::format("Unsent requests Load success : {} requests", restored.size()),
                       kTybrelMessageColor);
  waitingQueue.EnqueueAll(std::move(restored));
}

}  // namespace qm
