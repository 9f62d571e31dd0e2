#include "foundation/helpers/json_helper.h"

#include <future>
#include <map>
#include <mutex>

#include "platform/log.h"
#include "platform/per_run.h"

namespace qm {
namespace {

std::mutex mutex;
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> caches;
std::vector<std::future<void>> workers;

// The workers are waited for outside the lock, which they need to finish.
const PerRun kReset = PerRun::Calling([] {
  std::unique_lock lock(mutex);
  auto running = std::exchange(workers, {});
  lock.unlock();
  running.clear();
  lock.lock();
  caches.clear();
});

}  // namespace

std::shared_ptr<void> JsonHelper::Cached(std::type_index type, const std::string& json,
                                         const std::function<std::shared_ptr<void>()>& parse) {
  const std::scoped_lock lock(mutex);
  auto found = caches.find({type, json});
  if (found == caches.end()) found = caches.emplace(std::pair(type, json), parse()).first;
  return found->second;
}

void JsonHelper::RunOnWorker(std::function<void()> job) {
  const std::scoped_lock lock(mutex);
  std::erase_if(workers, [](const auto& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  workers.push_back(std::async(std::launch::async, [job = std::move(job)] {
    try {
      job();
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }));
}

}  // namespace qm
