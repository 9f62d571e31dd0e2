#include "adapters/social/token_filter.h"

#include "platform/http.h"
#include "platform/text.h"
#include "platform/unicode.h"

namespace qm {
namespace {

constexpr std::string_view kBlank = "[hidden]";
constexpr std::string_view kInAddress = "access_token=";

}  // namespace

TokenFilter::TokenFilter(std::vector<std::string> knownTokens, const Json& answer)
    : _tokens(std::move(knownTokens)) {
  Collect(answer, false);
}

void TokenFilter::Collect(const Json& value, bool secret) {
  if (secret && value.is_string()) _tokens.push_back(value.get<std::string>());
  if (!value.is_structured()) return;
  for (const auto& [name, member] : value.items()) {
    Collect(member, secret || Unicode::ToLower(name).find("token") != std::string::npos);
  }
}

std::string TokenFilter::operator()(std::string line) const {
  for (const std::string& token : _tokens) {
    const std::string quoted = DumpJson(Json(token));
    for (const auto& spelling : {token, Http::Escape(token), quoted.substr(1, quoted.size() - 2)})
      line = Replaced(std::move(line), spelling, kBlank);
  }
  for (size_t at = line.find(kInAddress); at != std::string::npos; at = line.find(kInAddress, at)) {
    at += kInAddress.size();
    line.replace(at, line.find_first_of("&\" ", at) - at, kBlank);
  }
  return line;
}

}  // namespace qm
