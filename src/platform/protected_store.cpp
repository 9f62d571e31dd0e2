/*
 * Stores named secrets as one JSON object, sealed into a single file with a key from a second
 * file. Nothing is cached: each call reads and unseals the store afresh, and a change seals and
 * writes the whole object again. A store that cannot be opened is moved aside and treated as
 * empty, and if even that fails, changes are refused rather than written over it.
 */
#include "platform/protected_store.h"

#include <fmt/format.h>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

fs::path KeyFile() { return Files::DataFolder() / "protected.key"; }
fs::path StoreFile() { return Files::DataFolder() / "protected.dat"; }

// Nothing when there is a file that can neither be read nor moved out of the way.
std::optional<Json::object_t> ReadSecrets() {
  const FileRead sealed = Files::Read(StoreFile());
  if (sealed.Missing()) return Json::object_t();
  // A lost or replaced key ends like a damaged store: the text does not come out, and the file is
  // set aside below.
  const auto text = Crypto::Unseal(sealed.bytes, Files::Read(KeyFile()).bytes);
  if (const auto secrets = ParseJson(text.value_or("")); secrets && secrets->is_object()) {
    return secrets->get<Json::object_t>();
  }
  if (!Files::KeepAside(StoreFile())) return std::nullopt;
  return Json::object_t();
}

// Replaces the file and turns a failure into a log line; true means it was written.
bool Write(const fs::path& file, std::string_view bytes) {
  const auto error = Files::Replace(file, bytes);
  if (error) Log::Error(fmt::format("Cannot write {}: {}", file.string(), error.message()));
  return !error;
}

bool WriteSecrets(const Json::object_t& secrets) {
  FileRead key = Files::Read(KeyFile());
  // No key yet, or one of the wrong length. An old store has already been set aside by ReadSecrets
  // by now, so a new key locks nobody out of it.
  if (key.bytes.size() != Crypto::kSealKeyBytes) {
    if (!key.Missing() && !Files::KeepAside(KeyFile())) return false;
    key.bytes = Crypto::RandomBytes(Crypto::kSealKeyBytes);
    // The key goes to disk before the store; the other way round, a failure in between would leave
    // a store that nothing can open.
    if (!Write(KeyFile(), key.bytes)) return false;
  }
  return Write(StoreFile(), Crypto::Seal(DumpJson(Json(secrets)), key.bytes));
}

}  // namespace

std::optional<std::string> ProtectedStore::Get(std::string_view key) {
  // A reader has nothing to lose, so a store that is stuck in place simply looks empty here,
  // unlike in Set and Delete.
  const auto secrets = ReadSecrets().value_or(Json::object_t());
  const auto found = secrets.find(key);
  if (found == secrets.end() || !found->second.is_string()) return std::nullopt;
  return found->second.get<std::string>();
}

bool ProtectedStore::Set(std::string_view key, std::string_view value) {
  auto secrets = ReadSecrets();
  if (!secrets) return false;
  (*secrets)[std::string(key)] = std::string(value);
  return WriteSecrets(*secrets);
}

bool ProtectedStore::Delete(std::string_view key) {
  auto secrets = ReadSecrets();
  // Deleting a key that is not there succeeds without a write.
  return secrets && (secrets->erase(std::string(key)) == 0 || WriteSecrets(*secrets));
}

}  // namespace qm
