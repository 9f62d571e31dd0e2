/*
 * Lets only web and mail links through, then starts xdg-open or, in a recording run, logs and
 * keeps the link.
 */
#include "platform/links.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/process.h"
#include "platform/text.h"

namespace qm {
namespace {

bool recordOnly = false;
std::vector<std::string> recorded;
const PerRun kReset{recordOnly, recorded};

// The opener would also run local files and take options.
bool IsWebOrMailLink(std::string_view url) {
  return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
         !HasControlCharacters(url);
}

}  // namespace

bool Links::Open(std::string_view url) {
  // Checked before the mode is looked at, so a recording run refuses the same links as a real one.
  if (!IsWebOrMailLink(url)) {
    Log::Error(fmt::format("Not a web or mail link: \"{}\"", url));
    return false;
  }
  if (!recordOnly) return StartProcess({"xdg-open", std::string(url)});
  Log::Info(fmt::format("Link: {}", url));
  recorded.emplace_back(url);
  return true;
}

void Links::RecordOnly() { recordOnly = true; }
const std::vector<std::string>& Links::Recorded() { return recorded; }

}  // namespace qm
