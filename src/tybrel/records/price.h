#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// A store's display price as the collector wants it: "4,99 €" gives "4.99". Only a price with one separator
// and two digits after it keeps its cents; any other is read in the currency's own conventions and rounded
// to a whole number, so "$1,299.99" gives "1300.00". Nothing when the text holds no number.
std::optional<std::string> NormalisePrice(std::string_view display, std::string_view currencyCode);

}  // namespace qm
