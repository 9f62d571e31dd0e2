#include "foundation/data/record_json.h"

namespace qm::record {

Json ParseOrThrow(std::string_view text) {
  if (auto json = ParseOrderedJson(text)) return std::move(*json);
  // Parsed once more only for the library's account of the fault.
  [[maybe_unused]] const auto tooDeep = nlohmann::json::parse(text);
  throw std::invalid_argument("the content nests too deeply");
}

}  // namespace qm::record
