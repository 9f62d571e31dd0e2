#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/config_records.h"
#include "foundation/save/player_record.h"

namespace qm {

// Looks texts up in the language table. The current language is the one in the player record.
class LocalizeManager {
 public:
  static void SetLanguage(LanguageSupport type);
  // A code that the table lacks comes back as it is.
  static std::string Text(std::string_view code);

  // Read on first use. Throws AssetError, also for a repeated code.
  static const std::vector<LocalizeConfig>& Table();
};

}  // namespace qm
