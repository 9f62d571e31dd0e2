#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace qm {

// Lays a scene out: sets the camera and makes its roots with Stage::Root.
using SceneBuilder = std::function<void()>;
// Fills a fresh object with a view's components and children.
using ViewBuilder = std::function<void(Object& root)>;

enum class LoadMode { Single, Additive };

// The scenes and view templates that the app knows, and the objects that are on stage now.
class Stage {
 public:
  // --- Catalogue, filled at start-up ---
  static void AddScene(std::string name, SceneBuilder build);
  static void AddView(std::string path, ViewBuilder build);
  static bool HasScene(std::string_view name);
  static bool HasView(std::string_view path);

  // --- Scenes. An unknown name throws std::invalid_argument. ---
  // Changes scene at the end of this frame; of several requests the last counts. The old scene's objects are
  // destroyed, and camera and physics start afresh. An additive load only adds the scene's objects.
  static void Load(std::string name, LoadMode mode = LoadMode::Single);
  // Gets a scene ready while the current one runs on; it comes on stage after ActivateHeld.
  static void LoadHeld(std::string name);
  static void ActivateHeld();
  // Whether a load has been asked for and has not happened yet.
  static bool Loading();
  static const std::string& SceneName();
  // Raised when a scene has been built.
  static Event<const std::string&>& SceneLoaded();

  // Makes the scene stand still behind something that covers it, such as an ad, until Release or until
  // `holder` is destroyed. Game time stops; only objects kept across scenes run and take input.
  static void Hold(const Tracked& holder);
  static void Release(const Tracked& holder);
  static bool Held();

  // --- Objects ---
  static Object& Root(std::string name, const Place& place = {});
  // Makes an object under `parent` (a root when that is empty) and fills it; its components' hooks run after.
  static Object& Build(const Ref<SceneItem>& parent, std::string name, const ViewBuilder& build);
  // Builds the view registered under `path`, named after the path's last piece. An unknown path throws.
  static Object& Instantiate(std::string_view path, const Ref<SceneItem>& parent = {});
  // The same in the next frame, whatever the time scale; nothing happens if `parent` is destroyed first.
  static Task InstantiateAsync(std::string path, SceneItem& parent, std::function<void(Object&)> done);

  static std::vector<Ref<Object>> Roots();
  // The first active object whose path ends with `path`.
  static Ref<Object> Find(std::string_view path);
  // The first active object with the tag.
  static Ref<Object> FindByTag(std::string_view tag);
  // The components of that type on active objects, in tree order.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const auto& root : Roots()) {
      for (const auto& match : root->GetAllInChildren<T>()) {
        if (match->IsActive()) all.push_back(match);
      }
    }
    return all;
  }
  template <class T>
  static Ref<T> FindFirst() {
    const auto all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  // Asks the app to quit after this frame.
  static void RequestQuit();
  static bool QuitRequested();
};

}  // namespace qm
