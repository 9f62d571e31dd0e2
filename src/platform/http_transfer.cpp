/*
 * Sends a request over libcurl and blocks the calling thread until an answer, a time-out or a stop
 * request. RunHttpRequest goes round once per hop: it checks the request, sends it through a fresh
 * Exchange and, on a redirect, lets Redirect rewrite the request for the next round. The check has
 * to come first, because Exchange and Redirect use the parsed origin of the url without testing
 * that there is one. Apart from libcurl's one-time set-up, calls share no state here.
 */
#include "platform/http_transfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/text.h"

namespace qm {
namespace {

// Eight redirects are followed, so at most nine requests go out; a ninth redirect is returned as
// the answer.
constexpr int kMaxRedirects = 8;
constexpr int kPollMillis = 1000;

template <auto Free>
struct Deleter {
  void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

struct Origin {
  std::string scheme, host, port;

  // A url with no colon is refused too, as both searches then give npos. A NUL is refused because
  // c_str() would end the url there.
  static std::optional<Origin> Of(const std::string& url) {
    // libcurl would take the "path" of "http:///path" for a host.
    if (url.find(":///") == url.find(':') || url.find('\0') != std::string::npos) return std::nullopt;
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto piece = [&](CURLUPart which) {
      char* text = nullptr;
      curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
      const Owned<char, curl_free> owner(text);
      return std::string(text ? text : "");
    };
    Origin origin{piece(CURLUPART_SCHEME), piece(CURLUPART_HOST), piece(CURLUPART_PORT)};
    if (origin.host.empty() || (origin.scheme != "http" && origin.scheme != "https")) return std::nullopt;
    return origin;
  }

  bool IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
  }

  bool operator==(const Origin&) const = default;
};

HttpResponse Failure(HttpResult result, std::string error) {
  return {.result = result, .error = std::move(error)};
}

void DropHeader(HttpHeaders& headers, const char* name) {
  std::erase_if(headers, [name](const auto& header) { return strcasecmp(header.first.c_str(), name) == 0; });
}

// One request and its answer, with no redirect followed.
class Exchange {
 public:
  Exchange(const HttpRequest& request, long timeoutMillis) : _maxBytes(request.maxReplyBytes) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_TIMEOUT_MS, timeoutMillis);
    // Without this libcurl may use signals for time-outs, which does not suit a process with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name look-up
    Set(CURLOPT_USERAGENT, "Quillmarsh/" QM_VERSION);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // An empty proxy, unlike an unset one, also overrides the proxy variables of the environment.
    if (Origin::Of(request.url)->IsLoopback()) Set(CURLOPT_PROXY, "");

    if (request.method == "HEAD") {
      Set(CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET" || !request.body.empty()) {
      // The size goes first: COPYPOSTFIELDS copies that many bytes at once, and would otherwise
      // stop at the first NUL.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
      Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    // A header without a value is removed, so libcurl does not hold back a larger body to wait for
    // "100 Continue". For the same reason a caller's empty header is written "name;", which sends
    // it empty.
    AddHeader("Expect:");
    for (const auto& [name, value] : request.headers)
      AddHeader(value.empty() ? name + ";" : name + ": " + value);
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  HttpResponse Run(const std::stop_token& stop) {
    const std::optional<CURLcode> code = Wait(stop);
    if (!code) return Failure(HttpResult::Cancelled, "Request cancelled");
    if (code == CURLE_OPERATION_TIMEDOUT) return Failure(HttpResult::TimedOut, "Request timed out");
    // Receive causes this error by taking fewer bytes than it was offered.
    if (code == CURLE_WRITE_ERROR) return Failure(HttpResult::Connection, "The reply is too large");
    if (code != CURLE_OK) return Failure(HttpResult::Connection, curl_easy_strerror(*code));

    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const bool success = status / 100 == 2;
    return {.result = success ? HttpResult::Success : HttpResult::BadStatus,
            .status = static_cast<int>(status),
            .body = std::move(_body),
            .error = success ? "" : fmt::format("HTTP status {}", status)};
  }

  // Empty unless the answer was a redirect.
  std::string RedirectUrl() const {
    // The text belongs to the easy handle, so it is copied out while the Exchange still lives.
    char* url = nullptr;
    curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &url);
    return url ? url : "";
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so a value must already have the type its
  // option reads: 1L, not 1.
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }
  void AddHeader(const std::string& line) {
    // Released first, since append returns the head of the same list and reset would free it.
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    // A reply of exactly _maxBytes passes. With a limit of 10 and 8 bytes held, 2 more are kept,
    // but 3 end the transfer.
    if (exchange._body.size() + count > exchange._maxBytes) return 0;
    exchange._body.append(bytes, count);
    return count;
  }

  // Nothing when stopped. The multi interface is used for its wait, which can be cut short.
  std::optional<CURLcode> Wait(const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (curl_multi_add_handle(multi.get(), _easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after `multi`, so it is unregistered before the handle it wakes is freed. A wake-up
    // that comes before the poll makes that poll return at once, so no stop is missed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    std::optional<CURLcode> code;
    // A result that is already in wins over a stop that arrives at the same time.
    while (!code && !stop.stop_requested()) {
      int count = 0;
      if (curl_multi_perform(multi.get(), &count) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
      } else if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
        code = done->data.result;
      } else {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMillis, nullptr);
      }
    }
    curl_multi_remove_handle(multi.get(), _easy.get());
    return code;
  }

  size_t _maxBytes;
  std::string _body;
  // libcurl keeps a pointer to this list, so it stands before _easy and is freed after it.
  Owned<curl_slist, curl_slist_free_all> _headers;
  Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

// Turns `request` into the one that a redirect asks for; false when that must not be followed.
bool Redirect(HttpRequest& request, int status, std::string url) {
  const auto from = Origin::Of(request.url);
  const auto to = Origin::Of(url);
  // An answer without a target, such as a 304, gives an empty url and ends here, with the request
  // unchanged.
  if (!to || (from->scheme == "https" && to->scheme != "https")) return false;
  // Another port or scheme on the same host also counts as a different origin.
  if (from != to) {
    DropHeader(request.headers, "Authorization");
    DropHeader(request.headers, "Cookie");
  }
  // A POST answered with 302 goes on as a GET without a body; after a 307 it is sent again whole.
  const bool keepsMethod = status == 307 || status == 308 || request.method == "HEAD";
  if (!keepsMethod) {
    request.method = "GET";
    request.body.clear();
    DropHeader(request.headers, "Content-Type");
  }
  request.url = std::move(url);
  return true;
}

}  // namespace

std::optional<HttpResponse> RefuseHttpRequest(const HttpRequest& request, bool loopbackOnly) {
  const auto origin = Origin::Of(request.url);
  if (!origin) return Failure(HttpResult::NoHost, "The address names no http or https host");
  if (loopbackOnly && !origin->IsLoopback()) {
    return Failure(HttpResult::Connection,
                   fmt::format("Cannot reach {}: this run keeps to loopback", origin->host));
  }
  // A line break inside a header would end it and start another.
  for (const auto& [name, value] : request.headers) {
    if (HasControlCharacters(name + value))
      return Failure(HttpResult::Connection, "A header holds control characters");
  }
  return std::nullopt;
}

HttpResponse RunHttpRequest(HttpRequest request, bool loopbackOnly, const std::stop_token& stop) {
  const auto started = std::chrono::steady_clock::now();
  for (int redirects = 0;; ++redirects) {
    // Checked on each round, so a redirect cannot lead a loopback-only run elsewhere.
    if (auto refusal = RefuseHttpRequest(request, loopbackOnly)) return std::move(*refusal);
    // Not at launch: a run that sends nothing never pays for it.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    // All hops share one allowance: with 30 seconds allowed and 12.5 spent, 17500 ms are left.
    // Once it is used up the next hop gets 1 ms, because libcurl takes 0 as no limit.
    const auto millisLeft = static_cast<long>((request.timeoutSeconds - spent.count()) * 1000);
    Exchange exchange(request, request.timeoutSeconds > 0 ? std::max(millisLeft, 1L) : 0);
    HttpResponse response = exchange.Run(stop);
    if (response.status / 100 != 3 || redirects == kMaxRedirects) return response;
    if (!Redirect(request, response.status, exchange.RedirectUrl())) return response;
  }
}

}  // namespace qm
