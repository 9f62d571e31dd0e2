#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace qm {

// The network's answer to a login, a graph request, an invitation or a share.
struct SocialResult {
  enum class Kind { Login, Graph, AppRequest, Share };

  Kind kind = Kind::Graph;
  std::string error;
  bool cancelled = false;
  nlohmann::json values;  // an object, or null when the answer holds none
  std::string rawText;
  std::string picture;                  // of a graph request: a PNG or JPEG file's bytes
  std::vector<std::string> recipients;  // of an app request
};

// A social network's login, profile, friends, invitations and sharing.
class SocialNetwork {
 public:
  using Callback = std::function<void(const SocialResult&)>;

  struct Link {
    std::string address, title, description, pictureAddress;
  };

  virtual ~SocialNetwork() = default;

  // `onGameShown` hears false when the network's own screens cover the game, and true when they leave.
  virtual void Initialize(std::function<void()> onComplete, std::function<void(bool)> onGameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(const std::vector<std::string>& readPermissions, Callback onResult) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual void LogOut() = 0;

  // A GET of a path relative to the network's graph host.
  virtual void GraphGet(const std::string& path, Callback onResult) = 0;
  virtual void AppRequest(const std::string& message, const std::vector<std::string>& filters,
                          Callback onResult) = 0;
  virtual void ShareLink(const Link& link, Callback onResult) = 0;
};

}  // namespace qm
