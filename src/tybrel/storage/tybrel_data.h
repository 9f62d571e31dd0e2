#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/json.h"
#include "tybrel/tybrel_init.h"

namespace qm {

// A date and time as the store keeps it: ISO 8601 text.
struct StoredTime {
  UtcTime time;
  bool asUtc = false;  // written with "Z" instead of the local offset
};
void to_json(Json& json, const StoredTime& value);
void from_json(const Json& json, StoredTime& value);

// The component's key-value store; each value is kept as its JSON text. It is read from its file on first
// use and written back at each game stop. A value that is not of the type asked for throws. Safe on any
// thread. As a module it only starts the store.
class TybrelData final : public ITybrelInit {
 public:
  using Key = const std::string&;

  // False for a deleted key and for a blank value.
  static bool HasKey(Key key);

  template <class T>
  static T GetOrDefault(Key key, T defaultValue) {
    const std::optional<Json> value = Find(key);
    return value ? value->get<T>() : std::move(defaultValue);
  }

  template <class T>
  static T GetOrSet(Key key, T valueIfNotExist) {
    Atomically([&] {
      Compute<T>(
          key, [&](T stored) { valueIfNotExist = std::move(stored); }, [&] { Save(key, valueIfNotExist); });
    });
    return valueIfNotExist;
  }

  // Either callback may be empty.
  template <class T>
  static void Compute(Key key, const std::function<void(T)>& ifExist, const std::function<void()>& ifAbsent) {
    const std::optional<Json> value = Find(key);
    if (value && ifExist) ifExist(value->get<T>());
    if (!value && ifAbsent) ifAbsent();
  }
  template <class T>
  static void ComputeIfPresent(Key key, const std::function<void(T)>& computation) {
    Compute<T>(key, computation, {});
  }
  static void ComputeIfAbsent(Key key, const std::function<void()>& computation) {
    if (computation && !HasKey(key)) computation();
  }

  // These change memory only.
  static void Save(Key key, const Json& value);
  static void Delete(Key key);
  // Adds one to a count that starts at 0, and returns what it was before.
  static int Increment(Key key);
  // Keeps every other thread out of the store while `step` reads and writes it.
  static void Atomically(const std::function<void()>& step);

  // Writes the file on a thread of its own, which a quit waits for.
  static void SaveData();

  void Init() override;
  int GetPriority() const override { return 0; }
  std::string Name() const override { return "TybrelData"; }

 private:
  static std::optional<Json> Find(Key key);
};

}  // namespace qm
