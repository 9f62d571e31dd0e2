/*
 * Keeps the preferences in one JSON object in memory, guarded by a mutex, and writes it to disk
 * only on Save. Getters take a copy of the value under the lock and check its kind afterwards;
 * setters go through one function that notes whether anything really changed. Load names the file
 * and adds its contents, and until then Save does nothing. The state is cleared between runs.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/per_run.h"

namespace qm {
namespace {

// An empty `file` means that no run has loaded yet. `changed` is true while memory holds something
// the file may lack.
struct State {
  std::filesystem::path file;
  Json::object_t values;
  bool changed = false;
};

std::mutex mutex;
State state;
const PerRun kReset{state};

Json Get(std::string_view key) {
  const std::scoped_lock lock(mutex);
  const auto found = state.values.find(key);
  return found == state.values.end() ? Json() : found->second;
}

void Set(std::string_view key, Json value) {
  const std::scoped_lock lock(mutex);
  // A new key starts as null, which equals no value that the setters pass, so its first value is
  // stored and marked as a change.
  Json& stored = state.values[std::string(key)];
  // JSON holds 1 and 1.0 to be equal; here they are different kinds.
  if (stored == value && stored.is_number_float() == value.is_number_float()) return;
  stored = std::move(value);
  state.changed = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json value = Get(key);
  // The comparison catches numbers that do not fit an int: 3000000000 would become -1294967296,
  // which differs, so the fallback is returned.
  return value.is_number_integer() && value == value.get<int>() ? value.get<int>() : fallback;
}

int Preferences::GetCount(std::string_view key, int fallback) {
  constexpr int kMostCounted = 1'000'000'000;
  // The fallback is clamped as well. A stored -5 gives 0 and 2000000000 gives 1000000000; two
  // counts at the limit still add up within an int.
  return std::clamp(GetInt(key, fallback), 0, kMostCounted);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json value = Get(key);
  // A stored whole number such as 3 is another kind and gives the fallback; SetFloat stores 3.0.
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json value = Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// True for a value of whatever kind, so a getter may still return its fallback. A null in the file
// counts as absent.
bool Preferences::HasKey(std::string_view key) { return !Get(key).is_null(); }

void Preferences::DeleteKey(std::string_view key) {
  const std::scoped_lock lock(mutex);
  if (state.values.erase(std::string(key)) > 0) state.changed = true;
}

void Preferences::Save() {
  // Held during the write too, so no change can slip in between writing the file and clearing the
  // flag.
  const std::scoped_lock lock(mutex);
  if (!state.changed || state.file.empty()) return;
  if (const auto error = Files::Replace(state.file, DumpAsciiJson(Json(state.values)))) {
    Log::Error(fmt::format("Cannot write {}: {}", state.file.string(), error.message()));
    // Leaves `changed` set, which is what makes the next call try again.
    return;
  }
  state.changed = false;
}

void Preferences::Load(const std::filesystem::path& file) {
  const FileRead read = Files::Read(file);
  const auto stored = ParseJson(read.bytes);
  const bool sound = stored && stored->is_object();
  // A missing file is a normal first start. One that is unreadable or no JSON object must be moved
  // aside first, or the next Save would overwrite it.
  if (!sound && !read.Missing() && !Files::KeepAside(file))
    throw std::runtime_error("Cannot read " + file.string());

  const std::scoped_lock lock(mutex);
  state.file = file;
  // Merged, so that a test can plant values before the run starts.
  if (sound) state.values.merge(stored->get<Json::object_t>());
}

}  // namespace qm
