#include "foundation/save/data_game_save_v1.h"

#include "foundation/helpers/file_helper.h"
#include "foundation/helpers/json_helper.h"
#include "foundation/helpers/time_helper.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace qm {
namespace {

constexpr const char* kFileName = "datagame";
constexpr const char* kAvatarFileName = "avatar.png";

std::string NewToken() {
  constexpr size_t kLength = 20;
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()_+";
  // Bytes past the last whole multiple of the alphabet would favour its first letters.
  constexpr size_t kUsable = 256 / kAlphabet.size() * kAlphabet.size();
  std::string token;
  while (token.size() < kLength) {
    const auto byte = static_cast<unsigned char>(Crypto::RandomBytes(1)[0]);
    if (byte < kUsable) token += kAlphabet[byte % kAlphabet.size()];
  }
  return token;
}

}  // namespace

void DataGameSaveV1::CheckInit() {
  const auto text = FileHelper::LoadFile(kFileName);
  if (!text) return StartAfresh();
  data = {};
  const auto json = ParseOrderedJson(*text);
  if (json && record::Reader().Read(*json, data)) return;
  if (Files::KeepAside(FileHelper::GetWritablePath(kFileName))) StartAfresh();
}

void DataGameSaveV1::SaveToLocal() {
  data.lastLogin = TimeHelper::LoginStamp(Clock::LocalNow());
  data.lastLoginStr = Clock::ToIso(Clock::UtcNow());
  FileHelper::SaveFile(JsonHelper::SerializeObject(data), kFileName);
}

void DataGameSaveV1::Clear() {
  FileHelper::DeleteFile(kFileName);
  FileHelper::DeleteFile(kAvatarFileName);
  StartAfresh();
}

void DataGameSaveV1::StartAfresh() {
  data = {.token = NewToken()};
  SaveToLocal();
}

}  // namespace qm
