#include "app/catalogue.h"

#include "app/services/sdk_test_scene.h"
#include "engine/scene/stage.h"
#include "shell/home/home_manager.h"

#ifdef QM_GAME_blocks
#include "games/blocks/blocks_scene.h"
#endif

#ifdef QM_GAME_one_stroke
#include "games/one_stroke/one_stroke_scene.h"
#endif

#ifdef QM_GAME_connect
#include "games/connect/connect_scene.h"
#endif

#ifdef QM_GAME_escape
#include "games/escape/escape_scene.h"
#endif

#ifdef QM_GAME_endless_blocks
#include "games/endless_blocks/endless_blocks_scene.h"
#endif

#ifdef QM_GAME_tic_tac_toe
#include "games/tic_tac_toe/tic_tac_toe_scene.h"
#endif

#ifdef QM_GAME_screw_puzzle
#include "games/screw_puzzle/screw_puzzle_scene.h"
#endif

#ifdef QM_GAME_air_hockey
#include "games/air_hockey/air_hockey_scene.h"
#endif

#ifdef QM_GAME_hexa_fall
#include "games/hexa_fall/hexa_fall_scene.h"
#endif

#ifdef QM_GAME_pool
#include "games/pool/pool_scene.h"
#endif

namespace qm {

void FillCatalogue() {
  Stage::AddScene("Home", BuildHomeScene);
  Stage::AddScene("SdkTest", BuildSdkTestScene);

#ifdef QM_GAME_blocks
  blocks::RegisterScene();
#endif

#ifdef QM_GAME_one_stroke
  one_stroke::RegisterScenes();
#endif

#ifdef QM_GAME_connect
  connect::RegisterScene();
#endif

#ifdef QM_GAME_escape
  escape::RegisterScene();
#endif

#ifdef QM_GAME_endless_blocks
  Quarnel::RegisterScene();
#endif

#ifdef QM_GAME_tic_tac_toe
  Noughtix::RegisterScene();
#endif

#ifdef QM_GAME_screw_puzzle
  ScrewPuzzle::RegisterScene();
#endif

#ifdef QM_GAME_air_hockey
  AirHockey::RegisterScene();
#endif

#ifdef QM_GAME_hexa_fall
  hexa_fall::RegisterScene();
#endif

#ifdef QM_GAME_pool
  pool::RegisterScene();
#endif
}

}  // namespace qm
