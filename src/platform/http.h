#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;  // http or https; one without a host fails at once, with no traffic
  std::string method = "GET";
  HttpHeaders headers;
  std::string body;
  double timeoutSeconds = 30;  // real time for the whole exchange; 0 for no limit
  size_t maxReplyBytes = 16 << 20;
};

enum class HttpResult {
  Success,     // a 2xx answer
  BadStatus,   // any other answer
  NoHost,      // the address is empty or malformed, so nothing was sent
  Connection,  // no usable answer
  TimedOut,
  Cancelled,
};

struct HttpResponse {
  HttpResult result = HttpResult::Connection;
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // one line; empty on success

  bool Ok() const { return result == HttpResult::Success; }
};

// A request under way. Destroying the handle, or assigning over it, cancels the request and its callback;
// that is safe from inside the callback too.
class HttpCall {
 public:
  HttpCall() = default;
  HttpCall(HttpCall&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  HttpCall& operator=(HttpCall&& other) noexcept;
  ~HttpCall() { Cancel(); }

  void Cancel();
  // True until the callback starts or the call is cancelled.
  bool IsPending() const;

 private:
  friend class Http;
  explicit HttpCall(uint64_t id) : _id(id) {}

  uint64_t _id = 0;
};

// The HTTP client. Certificates are verified. Redirects are followed, but never from https down to http,
// and credentials are not passed on to another host. Fetch and Escape are for any thread, the rest for the
// main thread.
class Http {
 public:
  // Returns at once. `onDone` runs inside a later Poll, also when the request fails on the spot.
  [[nodiscard]] static HttpCall Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
  // Runs the callbacks of finished requests. Never blocks.
  static void Poll();
  // The number of calls whose callback is still to come.
  static size_t Pending();

  // For worker threads: blocks until the answer, the time-out or a stop request.
  static HttpResponse Fetch(HttpRequest request, const std::stop_token& stop = {});

  // Percent-encodes everything but letters, digits and "-._~"; a space becomes "%20".
  static std::string Escape(std::string_view text);

 private:
  friend class Platform;
  static void RestrictToLoopback();
  static void CancelAll();
};

}  // namespace qm
