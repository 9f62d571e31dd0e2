/*
 * Times a crowded scene with no game in it: a thousand discs, each moving for ever, over 2,000
 * steps.
 */
#include "bench/support/budget.h"
#include "support/app_test.h"

namespace qm::bench {

QM_MEASURE(ThousandTweeningImages) {
  TestApp app;
  app.Open([] {
    Object& canvas = Canvas::Create("Canvas");
    Random& random = Random::Shared();
    for (int i = 0; i < 1000; ++i) {
      Object& dot =
          canvas.Child("Dot", Place::Center({random.Range(-500, 500), random.Range(-900, 900)}, {60, 60}));
      dot.Add<Image>(Picture::Disc());
      dot.SetRotation(random.Range(0.0f, 90.0f));
      // The target is the negated position, so a dot at (300, -200) swings to (-300, 200) and
      // back.
      dot.TweenPosition(dot, -dot.Position(), random.Range(0.5f, 2.0f))
          .Loops(Tween::kForever, LoopMode::Yoyo);
    }
  });
  ReportFrames(
      "Engine, 1,000 tweening images", *app, [&app] { app->Step(2000); }, 1);
}

}  // namespace qm::bench
