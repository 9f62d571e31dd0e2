#pragma once

// The whole theme kit, with the engine it builds on. docs/theme.md is the tour.

#include "engine/engine.h"
#include "foundation/theme/palette.h"
#include "foundation/theme/parts.h"
#include "foundation/theme/pictures.h"
#include "foundation/theme/screens.h"
