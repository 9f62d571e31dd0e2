#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "platform/json.h"

namespace qm {

struct ReceivedRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  // The name in any case; empty when the header was not sent.
  std::string Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
  // Null when the body is not JSON.
  Json BodyJson() const { return ParseJson(body).value_or(Json()); }
};

struct ServerReply {
  int status = 200;
  std::string body;
  HttpHeaders headers;
};

enum class ServerFault {
  None,
  Stall,    // no answer until the fault is lifted or the server stops
  Fail,     // status 500
  Rubbish,  // status 200 with a body that is neither JSON nor UTF-8
};

// Stands in for every server the app talks to (see service_routes.h), on a loopback port. It records what
// it receives, and each path can be given another answer or a fault. Safe on any thread.
class LoopbackServer {
 public:
  // Where a path is asked for, this stands for all of them.
  static constexpr std::string_view kAnyPath = "*";

  // Listens by the time it returns; port 0 takes a free one. Throws when the port cannot be had.
  explicit LoopbackServer(int port = 0);
  // Returns promptly, also while requests are stalled.
  ~LoopbackServer();

  int Port() const;
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(std::string_view path = {}) const;
  // An address of the same form at which connections are refused.
  static std::string RefusingUrl(std::string_view path = {});

  void SetReply(std::string_view path, ServerReply reply);
  // A path's own fault counts before that of kAnyPath.
  void SetFault(std::string_view path, ServerFault fault);
  // Lifts every fault and forgets every reply that was set.
  void Restore();

  // In order of arrival; a request is recorded before it is answered or stalled.
  std::vector<ReceivedRequest> Received(std::string_view path = kAnyPath) const;
  size_t Count(std::string_view path = kAnyPath) const { return Received(path).size(); }
  // Blocks, in real time, until that many requests have come; false when they did not.
  bool WaitFor(std::string_view path, size_t count = 1, double seconds = 10) const;
  void ClearReceived();

 private:
  class Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace qm
