#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace qm {

// Blanks access tokens out of a line that is bound for the log: the ones it was told of, any that an answer
// holds under a name with "token" in it, and any that stand in a web address.
class TokenFilter {
 public:
  TokenFilter(std::vector<std::string> knownTokens, const Json& answer);

  std::string operator()(std::string line) const;

 private:
  void Collect(const Json& value, bool secret);

  std::vector<std::string> _tokens;
};

}  // namespace qm
