/*
 * Keeps a map from key to JSON text in memory, loaded from its file by whichever call needs it
 * first. Access goes through WithTexts, which locks and loads; Save turns a value into text and
 * Find parses it again. At a game stop SaveData writes a copy of the whole map from another
 * thread. `cache` guards the map and `writing` orders the file writes; where both are held,
 * `writing` is taken first.
 */
#include "tybrel/storage/tybrel_data.h"

#include <climits>

#include "platform/text.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/core/tybrel_host.h"
#include "tybrel/storage/data_save_load.h"

namespace qm {
namespace {

constexpr const char* kFolder = "Sdk";
constexpr const char* kFile = "Data";
constexpr int kStopPriority = 99;  // after everything that puts something into the store

// Each key's JSON text, or null for a deleted key.
struct Cache {
  Json::object_t texts;
};

// Runs inside DataSaveLoad::Load. Throwing here makes the whole file count as unreadable, so the
// store starts empty, and TextOf can rely on each value being text or null.
void from_json(const Json& json, Cache& cache) {
  json.get_to(cache.texts);
  for (const auto& [key, text] : cache.texts) {
    if (!text.is_string() && !text.is_null()) throw std::runtime_error("The value of " + key + " is no text");
  }
}

// Recursive because Atomically and Increment hold it while the calls they make lock it again.
Guarded<std::optional<Cache>, std::recursive_mutex> cache;
std::mutex writing;

auto WithTexts(const auto& use) {
  const auto held = cache.Lock();
  // A load that fails leaves an empty map, which is kept, so the file is not tried again.
  if (!*held) *held = DataSaveLoad::Load<Cache>(kFolder, kFile).value_or(Cache());
  return use((*held)->texts);
}

std::optional<std::string> TextOf(const std::string& key) {
  return WithTexts([&](const Json::object_t& texts) -> std::optional<std::string> {
    const auto found = texts.find(key);
    if (found == texts.end() || found->second.is_null()) return std::nullopt;
    const auto& text = found->second.get_ref<const std::string&>();
    if (IsBlank(text)) return std::nullopt;
    return text;
  });
}

}  // namespace

void to_json(Json& json, const StoredTime& value) {
  json = value.asUtc ? Clock::ToIsoUtc(value.time) : Clock::ToIso(value.time);
}

void from_json(const Json& json, StoredTime& value) {
  const auto time = Clock::FromIso(json.get<std::string>());
  if (!time) throw std::runtime_error(DumpJson(json) + " is no date and time");
  value.time = *time;
}

bool TybrelData::HasKey(Key key) { return TextOf(key).has_value(); }

std::optional<Json> TybrelData::Find(Key key) {
  const auto text = TextOf(key);
  if (!text) return std::nullopt;
  auto value = ParseJson(*text);
  if (!value) throw std::runtime_error("The stored value of " + key + " is not JSON");
  return value;
}

void TybrelData::Save(Key key, const Json& value) {
  WithTexts([&](Json::object_t& texts) { texts[key] = DumpJson(value); });
}

void TybrelData::Delete(Key key) {
  WithTexts([&](Json::object_t& texts) { texts[key] = nullptr; });
}

int TybrelData::Increment(Key key) {
  const auto held = cache.Lock();
  const int before = GetOrDefault(key, 0);
  // A missing key stores 1 and returns 0. At INT_MAX the count stays put, since adding one would
  // overflow.
  Save(key, before == INT_MAX ? before : before + 1);
  return before;
}

void TybrelData::Atomically(const std::function<void()>& step) {
  const auto held = cache.Lock();
  step();
}

void TybrelData::SaveData() {
  TybrelThreadUtils::StartThread([] {
    // The copy is made in turn too, so that an older state cannot land on top of a newer one.
    const std::scoped_lock turn(writing);
    // The store is locked only for the copy, so other threads can use it during the slow file
    // write.
    DataSaveLoad::Save(WithTexts([](const Json::object_t& texts) { return Json(texts); }), kFolder, kFile);
    TybrelLogUtils::Info("Save Data finished", kTybrelCoreColor);
  });
}

void TybrelData::Init() {
  // Uses nothing from the map; the call is made for the load it triggers.
  WithTexts([](const Json::object_t&) {});
  TybrelHost::OnGameStop(Name(), kStopPriority, SaveData, AtQuit::Always);
}

}  // namespace qm
