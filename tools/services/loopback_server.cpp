/*
 * Runs an HTTP server on the local machine that records requests and answers them with set
 * replies, faults or the default routes. A listener owns the socket, the accepting thread and the
 * shared state, which handler threads and callers reach under one mutex. Each change to that state
 * wakes everyone waiting on it, both stalled requests and callers waiting for requests to arrive.
 * Paths with the control prefix go to the public methods instead, so they are neither recorded nor
 * subject to faults.
 */
#include "services/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "platform/unicode.h"
#include "services/service_routes.h"

namespace qm {
using namespace std::chrono_literals;
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr size_t kMaxRecorded = 10'000;
// For a connected client to say something; on a busy machine that can take seconds.
constexpr std::chrono::seconds kClientPatience = 10s;
constexpr std::string_view kControlPrefix = "/control/";

// A thread per connection, since any number of stalled requests must leave the other paths answering.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  // Finished threads are swept out first, or the list would grow with each connection served.
  void enqueue(std::function<void()> serve) override {
    _running.remove_if([](const auto& each) { return each.wait_for(0s) == std::future_status::ready; });
    _running.push_back(std::async(std::launch::async, std::move(serve)));
  }
  // A future from std::async waits for its thread when destroyed, so this returns only once all
  // the handlers have ended.
  void shutdown() override { _running.clear(); }

 private:
  std::list<std::future<void>> _running;
};

// The exception for an unknown name is caught in Control, which turns it into a 400 reply.
ServerFault FaultNamed(const std::string& name) {
  static const std::map<std::string, ServerFault> kFaults = {{"none", ServerFault::None},
                                                             {"stall", ServerFault::Stall},
                                                             {"fail", ServerFault::Fail},
                                                             {"rubbish", ServerFault::Rubbish}};
  if (!kFaults.contains(name)) throw std::invalid_argument("fault must be none, stall, fail or rubbish");
  return kFaults.at(name);
}

// Lets a developer do over HTTP what a test does through the server's methods.
ServerReply Control(LoopbackServer& server, const ReceivedRequest& request) try {
  const std::string command = request.path.substr(kControlPrefix.size());
  const Json order = request.BodyJson();
  if (command == "received") {
    Json list = Json::array();
    for (const ReceivedRequest& each : server.Received()) {
      list.push_back(
          {{"method", each.method}, {"path", each.path}, {"headers", each.headers}, {"body", each.body}});
    }
    return {.body = DumpJson(list)};
  }
  if (command == "fault") {
    server.SetFault(order.at("path").get<std::string>(), FaultNamed(order.at("fault")));
  } else if (command == "reply") {
    // The status may be left out, but a missing path or body throws and is reported as 400.
    server.SetReply(order.at("path").get<std::string>(), {order.value("status", 200), order.at("body")});
  } else if (command == "restore") {
    server.Restore();
  } else {
    return {404, "No such command"};
  }
  return {.body = "OK"};
} catch (const std::exception& error) {
  return {400, error.what()};
}

}  // namespace

class LoopbackServer::Listener : private httplib::Server {
 public:
  Listener(LoopbackServer& owner, int wantedPort) {
    const auto handler = [this, &owner](const httplib::Request& in, httplib::Response& out) {
      ReceivedRequest request{.method = in.method, .path = in.path, .body = in.body};
      // Names are stored in lower case because HasHeader and Header look them up that way. If a
      // header is repeated, the last value stays.
      for (const auto& [name, value] : in.headers) request.headers[Unicode::ToLower(name)] = value;
      const ServerReply reply =
          in.path.starts_with(kControlPrefix) ? Control(owner, request) : Answer(request);
      out.status = reply.status;
      out.set_content(reply.body, reply.body.starts_with('{') ? "application/json" : "text/plain");
      for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    };
    Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    // The library takes ownership of the queue.
    new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
    // One request per connection, so that a thread ends with its reply and does not linger for a
    // client that keeps the connection open.
    set_keep_alive_max_count(1).set_tcp_nodelay(true);
    set_keep_alive_timeout(kClientPatience.count()).set_read_timeout(kClientPatience);
    // The library's default would let two servers share one port.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Port 0 lets the system choose a free one. Failure of either kind ends up as a negative port.
    port = wantedPort == 0                      ? bind_to_any_port(kAddress)
           : bind_to_port(kAddress, wantedPort) ? wantedPort
                                                : -1;
    if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", kAddress, wantedPort));
    ::listen(svr_sock_, SOMAXCONN);  // with the library's backlog of 5, a burst waits a second for its retry
    _thread = std::jthread([this] { listen_after_bind(); });
    // A stop that came before the loop began would be lost.
    while (!is_running()) std::this_thread::yield();
  }

  // The flag must be set before the join: a stalled request waits without a time limit, and the
  // accepting thread does not end until the handlers have.
  ~Listener() override {
    Change([this] { _stopping = true; });
    stop();
    _thread.join();
  }

  // Runs the change with the mutex held, so it must not lock the mutex again or call a method that
  // does.
  void Change(const std::function<void()>& change) {
    const std::scoped_lock lock(mutex);
    change();
    changed.notify_all();
  }

  // The caller holds the mutex.
  std::vector<ReceivedRequest> Matching(std::string_view path) const {
    std::vector<ReceivedRequest> matching;
    std::ranges::copy_if(received, std::back_inserter(matching),
                         [path](const auto& each) { return path == kAnyPath || each.path == path; });
    return matching;
  }

  int port = 0;
  std::mutex mutex;
  // Shared by stalled requests and WaitFor, hence notify_all: waking just one might pick a waiter
  // whose condition has not changed.
  std::condition_variable changed;
  std::deque<ReceivedRequest> received;
  std::map<std::string, ServerReply, std::less<>> replies;
  std::map<std::string, ServerFault, std::less<>> faults;

 private:
  // An entry for the path itself wins over the one for kAnyPath. Setting ServerFault::None on one
  // path therefore exempts it from a fault set for all.
  static auto ForPath(const auto& table, const std::string& path) {
    const auto own = table.find(path);
    return own != table.end() ? own : table.find(kAnyPath);
  }

  // Records the request before looking at faults, so that WaitFor can see a request that is being
  // stalled.
  ServerReply Answer(const ReceivedRequest& request) {
    std::unique_lock lock(mutex);
    if (received.size() == kMaxRecorded) received.pop_front();
    received.push_back(request);
    changed.notify_all();

    const auto fault = [&] {
      const auto found = ForPath(faults, request.path);
      return found == faults.end() ? ServerFault::None : found->second;
    };
    // The wait gives up the mutex, so other requests go on. The fault is looked up afresh at each
    // wake and again below, so a request released from a stall meets whatever fault or reply is
    // set by then.
    changed.wait(lock, [&] { return _stopping || fault() != ServerFault::Stall; });
    switch (fault()) {
      // Reached only when the server is stopping, since otherwise the wait above does not end on a
      // stall.
      case ServerFault::Stall: return {503, "Shutting down"};
      case ServerFault::Fail: return {500, "Failing as told"};
      // Reports success with a body that is neither valid UTF-8 nor JSON, to try out a client's
      // parsing.
      case ServerFault::Rubbish: return {200, "<html>\xff\xfe{\"rubbish\x01"};
      case ServerFault::None: break;
    }
    const auto reply = ForPath(replies, request.path);
    // Called with the mutex held, so the routes deal with one request at a time.
    return reply != replies.end() ? reply->second : _routes.Answer(request);
  }

  ServiceRoutes _routes;
  bool _stopping = false;
  std::jthread _thread;
};

// Gives an empty text for a missing header as well as for an empty one; HasHeader tells them
// apart.
std::string ReceivedRequest::Header(std::string_view name) const {
  return HasHeader(name) ? headers.at(Unicode::ToLower(name)) : "";
}

bool ReceivedRequest::HasHeader(std::string_view name) const {
  return headers.contains(Unicode::ToLower(name));
}

// Returns once the listener is accepting, so Port and Url can be used straight away; throws if the
// port cannot be had.
LoopbackServer::LoopbackServer(int port) : _listener(std::make_unique<Listener>(*this, port)) {}
LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Port() const { return _listener->port; }

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kAddress, Port(), path);
}

// Port 1 is privileged, so no test running beside this one can be handed it.
std::string LoopbackServer::RefusingUrl(std::string_view path) {
  return fmt::format("http://{}:1{}", kAddress, path);
}

void LoopbackServer::SetReply(std::string_view path, ServerReply reply) {
  _listener->Change([&] { _listener->replies[std::string(path)] = std::move(reply); });
}

void LoopbackServer::SetFault(std::string_view path, ServerFault fault) {
  _listener->Change([&] { _listener->faults[std::string(path)] = fault; });
}

// Also lets stalled requests go on to the default routes. The recorded requests are kept;
// ClearReceived drops those.
void LoopbackServer::Restore() {
  _listener->Change([&] {
    _listener->faults.clear();
    _listener->replies.clear();
  });
}

std::vector<ReceivedRequest> LoopbackServer::Received(std::string_view path) const {
  const std::scoped_lock lock(_listener->mutex);
  return _listener->Matching(path);
}

// Counts requests recorded before the call too, and returns at once if there are enough. A false
// result means that the time ran out.
bool LoopbackServer::WaitFor(std::string_view path, size_t count, double seconds) const {
  std::unique_lock lock(_listener->mutex);
  return _listener->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                     [&] { return _listener->Matching(path).size() >= count; });
}

void LoopbackServer::ClearReceived() {
  _listener->Change([&] { _listener->received.clear(); });
}

}  // namespace qm
