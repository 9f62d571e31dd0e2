#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "foundation/data/record_json.h"

namespace qm {

// Writes records as JSON, and reads them through a cache: the same text and type give the very same object
// until the run ends. Safe on any thread.
class JsonHelper {
 public:
  static std::string SerializeObject(const auto& obj) { return DumpJson(record::ToJson(obj)); }

  // Throws a std::exception when `json` is not a T.
  template <class T>
  static std::shared_ptr<T> DeserializeObject(const std::string& json) {
    const auto parse = [&json] { return std::make_shared<T>(record::Parse<T>(json)); };
    return std::static_pointer_cast<T>(Cached(typeid(T), json, parse));
  }

  // Parses, and calls `action`, on another thread. A failure is logged instead.
  template <class T>
  static void DeserializeObjectAsync(std::string json, std::function<void(std::shared_ptr<T>)> action) {
    RunOnWorker([json = std::move(json), action = std::move(action)] { action(DeserializeObject<T>(json)); });
  }

 private:
  static std::shared_ptr<void> Cached(std::type_index type, const std::string& json,
                                      const std::function<std::shared_ptr<void>()>& parse);
  static void RunOnWorker(std::function<void()> job);
};

}  // namespace qm
