#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/http.h"

namespace qm {

// Blocking HTTP for the component's workers; never call it on the main thread. Requests end when the app
// quits.
class TybrelNetUtils {
 public:
  using Text = const std::string&;
  using Timeout = std::chrono::milliseconds;  // zero means 100 seconds

  // The body of a 2xx answer. Any other answer throws std::runtime_error with the status's name and the
  // body, as in "NotFoundNo such path"; no answer at all throws AggregateException.
  static std::string DoRequest(Text method, Text url, HttpHeaders headers, Text jsonBody, Timeout timeout);
  static std::string DoRequest(Text method, Text url, HttpHeaders headers, Timeout timeout) {
    return DoRequest(method, url, std::move(headers), "", timeout);
  }
  static std::string DoRequest(Text method, Text url, Text jsonBody, Timeout timeout) {
    return DoRequest(method, url, {}, jsonBody, timeout);
  }
  static std::string DoRequest(Text method, Text url, Timeout timeout) {
    return DoRequest(method, url, {}, "", timeout);
  }

  // Throws as DoRequest does, and when the file cannot be written.
  static void GetFile(Text url, const std::filesystem::path& destination);

  // Whether the probe site for the device's language answers at all. `url` must be given but is not asked.
  static bool HasInternet(Timeout timeout, Text url);
};

}  // namespace qm
