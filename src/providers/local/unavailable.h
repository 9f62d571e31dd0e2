/*
 * Answers every request that takes a result callback with an error, during the call itself, so a
 * caller must be ready for its callback before the request returns. The review class hands over a
 * fixed error name, while the social class sends its requests through Refuse, which labels the
 * result with the kind of request.
 */
#pragma once

#include "providers/social_network.h"
#include "providers/store_review.h"

namespace qm {

// The services that a desktop has no local form of. They start, and then fail in the ordinary way.

class UnavailableStoreReview : public StoreReview {
 public:
  void RequestFlow(Callback onDone) override { onDone(kError); }
  void LaunchFlow(Callback onDone) override { onDone(kError); }

 private:
  static constexpr char kError[] = "Unavailable";
};

class UnavailableSocialNetwork : public SocialNetwork {
 public:
  void Initialize(std::function<void()> onComplete, std::function<void(bool)> /*onGameShown*/) override {
    // Set before the callback runs, so that code in onComplete already finds IsInitialized() true.
    _initialized = true;
    onComplete();
  }
  bool IsInitialized() const override { return _initialized; }
  void ActivateApp() override {}

  void LogIn(const std::vector<std::string>& /*readPermissions*/, Callback onResult) override {
    Refuse(SocialResult::Kind::Login, onResult);
  }
  bool IsLoggedIn() const override { return false; }
  std::string AccessToken() const override { return {}; }
  void LogOut() override {}

  void GraphGet(const std::string& /*path*/, Callback onResult) override {
    Refuse(SocialResult::Kind::Graph, onResult);
  }
  void AppRequest(const std::string& /*message*/, const std::vector<std::string>& /*filters*/,
                  Callback onResult) override {
    Refuse(SocialResult::Kind::AppRequest, onResult);
  }
  void ShareLink(const Link& /*link*/, Callback onResult) override {
    Refuse(SocialResult::Kind::Share, onResult);
  }

 private:
  // The callback must not be empty: calling an empty std::function throws std::bad_function_call.
  static void Refuse(SocialResult::Kind kind, const Callback& onResult) {
    onResult({.kind = kind, .error = "The social network is unavailable on this device"});
  }

  bool _initialized = false;
};

}  // namespace qm
