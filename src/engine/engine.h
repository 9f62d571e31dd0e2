#pragma once

// Everything that a scene or a component needs of the engine, except HTTP (engine/time/request.h) and physics
// (engine/physics/physics.h). docs/engine.md is the tour.

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/polyline.h"
#include "engine/render/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/stage.h"
#include "engine/time/animator.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "platform/per_run.h"
#include "platform/random.h"
