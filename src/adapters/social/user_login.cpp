#include "adapters/social/user_login.h"

#include "platform/protected_store.h"

namespace qm {

std::string StoredToken::Get() const {
  if (auto token = ProtectedStore::Get(_key)) return *token;
  std::string plain = Preferences::GetString(_key);
  if (!plain.empty()) Set(plain);
  return plain;
}

void StoredToken::Set(std::string_view token) const {
  if (!ProtectedStore::Set(_key, token) || !Preferences::HasKey(_key)) return;
  Preferences::DeleteKey(_key);
  Preferences::Save();
}

}  // namespace qm
