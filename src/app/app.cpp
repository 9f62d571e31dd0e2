#include "app/app.h"

#include "app/catalogue.h"
#include "engine/scene/stage.h"

namespace qm {

void StartApp(const std::string& scene) {
  FillCatalogue();
  Stage::Load(scene.empty() ? "Home" : scene);
}

}  // namespace qm
