#include "foundation/save/save_layer.h"

#include <algorithm>

#include "foundation/data/data_asset.h"
#include "foundation/settings/sdk_settings.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

// Part of the file format: changing them makes every existing save unreadable.
constexpr size_t kScrambleSlope = 7;
constexpr size_t kScrambleOffset = 3;

std::string& Scramble(std::string& bytes, bool undo) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const size_t shift = bytes.size() + i * (i + kScrambleSlope) - kScrambleOffset;
    bytes[i] = static_cast<char>(static_cast<size_t>(bytes[i]) + (undo ? -shift : shift));
  }
  return bytes;
}

std::string Encode(const OrderedJson& data, bool encrypted) {
  std::string bytes = DumpAsciiJson(data);
  if (encrypted) BinarySerializationUtility::EncryptData(bytes);
  return bytes;
}

void Refuse(const ISaveClass::OnLoaded<OrderedJson>& onComplete, const std::string& fault) {
  if (onComplete) onComplete(std::nullopt, SaveResult::Error, fault);
}

void Decode(std::string bytes, const ISaveClass::OnLoaded<OrderedJson>& onComplete, bool encrypted) {
  if (encrypted) BinarySerializationUtility::DecryptData(bytes);
  auto json = ParseOrderedJson(BinarySerializationUtility::GetString(std::move(bytes)));
  if (!json) return Refuse(onComplete, "Deserialization Error: the content is not JSON");
  if (onComplete) onComplete(std::move(json), SaveResult::Success, "");
}

// Stands in on a platform that has no save method.
class MissingSaveMethod : public ISaveClass {
 public:
  void Save(const OrderedJson&, const Path&, const OnSaved&, bool) override { Complain(); }
  void SaveString(const OrderedJson&, const OnSaved&, bool) override { Complain(); }
  void Load(const Path&, const OnLoaded<OrderedJson>&, bool) override { Complain(); }
  void LoadString(std::string_view, const OnLoaded<OrderedJson>&, bool) override { Complain(); }
  void ClearAllData(const Path&) override { Complain(); }
  void ClearFile(const Path&) override { Complain(); }

 private:
  static void Complain() {
    Log::Error(
        "Current platform is not added to plugin settings. Go to Q4R->Q4R SDK->Q4R DataGameSave and add your "
        "current platform");
  }
};

}  // namespace

AllPlatformsSaveData& AllPlatformsSaveData::Instance() {
  return CachedAsset<AllPlatformsSaveData>::Get(Q4RDataGameSave::Constants::DATA_NAME_RUNTIME);
}

std::string& Encryption::Encrypt(std::string& bytes) { return Scramble(bytes, false); }
std::string& Encryption::Decrypt(std::string& bytes) { return Scramble(bytes, true); }

std::string BinarySerializationUtility::GetBytes(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte > 0x7f; }, '?');
  return text;
}

void JSONSerializationFileSave::Save(const OrderedJson& data, const Path& path, const OnSaved& onComplete,
                                     bool encrypted) {
  const std::error_code error = Files::Replace(path, Encode(data, encrypted), Files::kPrivate);
  if (!onComplete) return;
  if (error) return onComplete(SaveResult::Error, "File Write Error: " + error.message());
  onComplete(SaveResult::Success, "");
}

void JSONSerializationFileSave::SaveString(const OrderedJson& data, const OnSaved& onComplete,
                                           bool encrypted) {
  if (onComplete) onComplete(SaveResult::Success, Crypto::ToBase64(Encode(data, encrypted)));
}

void JSONSerializationFileSave::Load(const Path& path, const OnLoaded<OrderedJson>& onComplete,
                                     bool encrypted) {
  FileRead file = Files::Read(path);
  if (file.Failed()) throw std::system_error(file.error, path.string() + ": cannot be read");
  if (file.Missing()) return Refuse(onComplete, fmt::format("{} {}", fileCreatedMessage, path.string()));
  Decode(std::move(file.bytes), onComplete, encrypted);
}

void JSONSerializationFileSave::LoadString(std::string_view text, const OnLoaded<OrderedJson>& onComplete,
                                           bool encrypted) {
  auto bytes = Crypto::FromBase64(text);
  if (!bytes) return Refuse(onComplete, "Deserialization Error: the text is not Base64");
  Decode(std::move(*bytes), onComplete, encrypted);
}

void JSONSerializationFileSave::ClearAllData(const Path& path) {
  if (!fs::is_directory(path)) return;
  for (const auto& entry : fs::directory_iterator(path)) ClearFile(entry.path());
}

void JSONSerializationFileSave::ClearFile(const Path& path) {
  if (fs::is_regular_file(path)) fs::remove(path);
}

ISaveClass& SaveManager::Instance() {
  static MissingSaveMethod missing;
  return saveMethod ? *saveMethod : missing;
}

}  // namespace qm
