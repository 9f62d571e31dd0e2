/*
 * Translates a code by searching the cached language table from the start and picking the column
 * for the language in the player record, which is read on each call, so a change counts from the
 * next look-up.
 */
#include "foundation/config/localize_manager.h"

#include <algorithm>
#include <set>

#include "foundation/config/game_constant.h"
#include "foundation/data/data_asset.h"
#include "foundation/save/data_game_save.h"

namespace qm {
namespace {

void CheckCodes(const std::vector<LocalizeConfig>& table) {
  std::set<std::string_view> codes;
  // insert reports false for a code already in the set. The views point into `table`, which
  // outlives the set.
  for (const auto& entry : table) Require(codes.insert(entry.Code).second, "repeats the code " + entry.Code);
}

}  // namespace

const std::vector<LocalizeConfig>& LocalizeManager::Table() {
  return CachedAsset<std::vector<LocalizeConfig>>::Get(GameConstant::PATH_CONFIG_LANGUAGE, CheckCodes);
}

void LocalizeManager::SetLanguage(LanguageSupport type) { DataGameSave::data.language = type; }

std::string LocalizeManager::Text(std::string_view code) {
  const auto entry = std::ranges::find(Table(), code, &LocalizeConfig::Code);
  if (entry == Table().end()) return std::string(code);
  switch (DataGameSave::data.language) {
    case LanguageSupport::French: return entry->fr;
    case LanguageSupport::Japanese: return entry->jp;
    case LanguageSupport::Vietnamese: return entry->vn;
    // English also serves any language without its own case.
    default: return entry->en;
  }
}

}  // namespace qm
