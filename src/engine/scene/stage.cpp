/*
 * A static front that keeps no state of its own: builders, requested loads and the quit flag lie
 * in the current Catalogue, live objects and holds in the current SceneTree. Asking for a scene
 * only notes its name, whereas a view is built during the call. Scenes and views must be added
 * before they are asked for by name.
 */
#include "engine/scene/stage.h"

#include "engine/scene/catalogue.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"

namespace qm {
namespace {

Catalogue& Book() { return Catalogue::Current(); }

// Throws before the callers write anything, so an unknown name leaves earlier requests as they
// were.
std::string Known(std::string scene) {
  if (!Stage::HasScene(scene)) throw std::invalid_argument("there is no scene named " + scene);
  return scene;
}

}  // namespace

// Adding a name again replaces its builder.
void Stage::AddScene(std::string name, SceneBuilder build) {
  Book().scenes[std::move(name)] = std::move(build);
}
void Stage::AddView(std::string path, ViewBuilder build) { Book().views[std::move(path)] = std::move(build); }
bool Stage::HasScene(std::string_view name) { return Book().scenes.contains(name); }
bool Stage::HasView(std::string_view path) { return Book().views.contains(path); }

void Stage::Load(std::string name, LoadMode mode) {
  if (mode == LoadMode::Additive) return Book().additions.push_back(Known(std::move(name)));
  // Replaces the scene asked for before and drops what was held or to be added. After Load A,
  // additive B and Load C only C is left, but an addition requested after C stays.
  Book().next = Known(std::move(name));
  Book().held.reset();
  Book().additions.clear();
}

// A builder takes less than a frame and has nothing to read ahead, so getting ready is only remembering.
void Stage::LoadHeld(std::string name) { Book().held = Known(std::move(name)); }

// Goes through a single load, so additions requested so far are dropped. With nothing held it does
// nothing.
void Stage::ActivateHeld() {
  if (const auto name = Book().held) Load(*name);
}

bool Stage::Loading() { return Book().next || Book().held || !Book().additions.empty(); }
const std::string& Stage::SceneName() { return Book().current; }
Event<const std::string&>& Stage::SceneLoaded() { return Book().loaded; }

void Stage::Hold(const Tracked& holder) { SceneTree::Current().Hold(holder); }
void Stage::Release(const Tracked& holder) { SceneTree::Current().Release(holder); }
bool Stage::Held() { return SceneTree::Current().Held(); }

Object& Stage::Root(std::string name, const Place& place) {
  return SceneTree::Current().Create(nullptr, std::move(name), place);
}

Object& Stage::Build(const Ref<SceneItem>& parent, std::string name, const ViewBuilder& build) {
  Object& root = parent == Ref<SceneItem>() ? Root(std::move(name)) : parent->Child(std::move(name));
  SceneTree::Current().Building([&] { build(root); });
  return root;
}

Object& Stage::Instantiate(std::string_view path, const Ref<SceneItem>& parent) {
  const auto view = Book().views.find(path);
  if (view == Book().views.end()) throw std::invalid_argument("there is no view named " + std::string(path));
  // "Panels/Shop" gives "Shop". Without a slash rfind returns npos, which plus 1 wraps to 0, and
  // the whole path is the name.
  return Build(parent, std::string(path.substr(path.rfind('/') + 1)), view->second);
}

Task Stage::InstantiateAsync(std::string path, SceneItem& parent, std::function<void(Object&)> done) {
  // The task belongs to `parent` and ends with it, which is why the call may hold a plain
  // reference to it.
  return parent.AfterRealTime(0, [path = std::move(path), &parent, done = std::move(done)] {
    Object& view = Instantiate(path, parent);
    if (done) done(view);
  });
}

std::vector<Ref<Object>> Stage::Roots() { return LiveObjects(SceneTree::Current().Roots()); }

Ref<Object> Stage::Find(std::string_view path) {
  return FindObject(SceneTree::Current().Roots(),
                    [path](const Object& object) { return object.IsActive() && PathEndsWith(object, path); });
}

Ref<Object> Stage::FindByTag(std::string_view tag) {
  return FindObject(SceneTree::Current().Roots(),
                    [tag](const Object& object) { return object.IsActive() && object.Tag() == tag; });
}

void Stage::RequestQuit() { Book().quitRequested = true; }
bool Stage::QuitRequested() { return Book().quitRequested; }

}  // namespace qm
