/*
 * Registers the app's scenes with the Stage, which has to happen before StartApp looks up the
 * scene it was asked to open.
 */
#include "app/catalogue.h"

#include "app/services/sdk_test_scene.h"
#include "engine/scene/stage.h"
#include "games/air_hockey/air_hockey_scene.h"
#include "games/blocks/blocks_scene.h"
#include "games/connect/connect_scene.h"
#include "games/endless_blocks/endless_blocks_scene.h"
#include "games/escape/escape_scene.h"
#include "games/hexa_fall/hexa_fall_scene.h"
#include "games/one_stroke/one_stroke_scene.h"
#include "games/pool/pool_scene.h"
#include "games/screw_puzzle/screw_puzzle_scene.h"
#include "games/tic_tac_toe/tic_tac_toe_scene.h"
#include "shell/home/home_manager.h"

namespace qm {

void FillCatalogue() {
  Stage::AddScene("Home", BuildHomeScene);
  Stage::AddScene("SdkTest", BuildSdkTestScene);
  // The games register through functions of their own, so a new game needs a call here to be
  // found. The loading scene is absent because StartApp adds it.
  blocks::RegisterScene();
  one_stroke::RegisterScene();
  connect::RegisterScene();
  escape::RegisterScene();
  Quarnel::RegisterScene();
  Noughtix::RegisterScene();
  ScrewPuzzle::RegisterScene();
  AirHockey::RegisterScene();
  hexa_fall::RegisterScene();
  pool::RegisterScene();
}

}  // namespace qm
