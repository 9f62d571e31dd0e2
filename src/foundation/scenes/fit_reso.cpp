#include "foundation/scenes/fit_reso.h"

#include <fmt/format.h>

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/core/log.h"
#include "platform/device.h"

namespace qm {
namespace {

struct Shape {
  float upTo;
  const char* name;
  bool* flag;
};

constexpr Shape kShapes[] = {
    // The largest float below 0.368.
    {0x1.78d4fcp-2f, "Aspect [24.5:9]", &FitReso::IS_245_9},
    {0.4f, "Aspect [23.1:9]", &FitReso::IS_231_9},
    {0.41f, "Aspect [22:9]", &FitReso::IS_22_9},
    {0.429f, "Aspect [21:9]", &FitReso::IS_21_9},
    {0.44f, "Aspect [20.5:9]", &FitReso::IS_205_9},
    {0.45f, "Aspect [20:9]", &FitReso::IS_20_9},
    {0.463f, "Aspect [19.5:9]", &FitReso::IS_195_9},
    {0.474f, "Aspect [19:9]", &FitReso::IS_19_9},
    {0.487f, "Aspect [18.5:9]", &FitReso::IS_185_9},
    {0.5f, "Aspect [18:9]", &FitReso::IS_18_9},
    {0.563f, "Aspect [16:9]", nullptr},
    {0.625f, "Aspect [7 inches]", &FitReso::IS_TABLET_7_INCH},
    {0.7f, "Aspect [10 inches]", &FitReso::IS_TABLET_10_INCH},
    {0.751f, "Aspect [3:4] - IPAD", &FitReso::IS_IPAD},
    {0.81f, "Aspect [22.5:18]", &FitReso::IS_FOLD3_MAIN},
    {0.84f, "Aspect [21.6:18]", &FitReso::IS_FOLD4_MAIN},
};

constexpr std::string_view kSmallPhones[] = {"iPhone6,1", "iPhone6,2", "iPhone5,3", "iPhone5,4",
                                             "iPhone5,1", "iPhone5,2", "iPhone4,1"};

}  // namespace

void FitReso::Classify(float ratio, std::string_view deviceModel) {
  Q4RLog::Info(fmt::format("Aspect (width/height): {}", ratio), Q4RFunctionLogs::System);
  if (std::ranges::count(kSmallPhones, deviceModel) > 0) {
    IS_IPHONE_5S_BELOW = true;
    return;
  }
  for (const Shape& shape : kShapes) {
    if (ratio > shape.upTo) continue;
    Q4RLog::Info(shape.name, Q4RFunctionLogs::System);
    if (shape.flag) *shape.flag = true;
    return;
  }
  IS_IPAD = true;
}

void FitResoLoading::OnCreate() { FitReso::Classify(Screen::Aspect(), Device::Info().model); }

void FitResoCanvasIpad::OnCreate() {
  const Ref<Canvas> canvas = Get<Canvas>();
  if (canvas && FitReso::IsTabletLike()) canvas->SetMatch(1);
}

}  // namespace qm
