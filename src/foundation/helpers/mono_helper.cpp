/*
 * Wraps engine calls in static helpers for delayed callbacks, picture decoding and masking,
 * downloads, and a stored first-launch flag kept per name. The delays are coroutines, while the
 * downloads pass their reply to a callback through SendRequest. Empty callbacks are skipped
 * throughout, and a picture that can't be had arrives as an empty optional.
 */
#include "foundation/helpers/mono_helper.h"

#include "engine/input/input.h"
#include "engine/time/request.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace qm {
namespace {

constexpr const char* kFirstLaunchSuffix = "_first_launch_pref_string";

}  // namespace

Routine MonoHelper::DoSomeThing(float seconds, Action callback) {
  co_await Seconds(seconds);
  if (callback) callback();
}

Routine MonoHelper::DoSomeThingAfterFrame(int frameWait, Action callback) {
  // With `frameWait` at 0 or below the loop is skipped and the callback runs without waiting.
  for (int frame = 0; frame < frameWait; ++frame) co_await NextFrame();
  if (callback) callback();
}

bool MonoHelper::RaycastUi(float x, float y) { return Input::IsOverUi({x, y}); }

std::optional<Bitmap> MonoHelper::LoadPNG(const std::filesystem::path& filePath) {
  const FileRead file = Files::Read(filePath);
  return file.Ok() ? Bitmap::Decode(file.bytes) : std::nullopt;
}

std::string MonoHelper::GetStringTexture(const Bitmap& texture) {
  return Crypto::ToBase64(texture.EncodePng());
}

Bitmap MonoHelper::TextureCircleMask(int h, int w, float r, float cx, float cy, const Bitmap& sourceTex) {
  constexpr int kPixelBytes = 4;
  Bitmap masked(w, h);
  // Copies pixels in storage order without scaling, and the smaller size keeps both buffers in
  // bounds. Widths should match: a source 4 wide copied to `w` = 2 spreads its first row over two
  // rows.
  std::copy_n(sourceTex.rgba.begin(), std::min(sourceTex.rgba.size(), masked.rgba.size()),
              masked.rgba.begin());
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) {
      const Vec2 offset = Vec2(column, row) - Vec2(cx, cy);
      // Squared lengths avoid a root, and the rim itself is kept: with r = 2, offset (2, 0) gives
      // 4 and stays, while (2, 1) gives 5 and is cleared.
      if (glm::dot(offset, offset) > r * r) std::fill_n(masked.Pixel(column, row), kPixelBytes, 0);
    }
  }
  return masked;
}

Task MonoHelper::DownloadTexture(SceneItem& owner, std::string url,
                                 std::function<void(std::optional<Bitmap>)> callback) {
  return SendRequest(owner, {.url = std::move(url)}, [callback](const HttpResponse& reply) {
    if (callback) callback(reply.Ok() ? Bitmap::Decode(reply.body) : std::nullopt);
  });
}

Task MonoHelper::DownloadText(SceneItem& owner, std::string url, TextCallback onSuccess,
                              TextCallback onFailure) {
  return SendRequest(owner, {.url = std::move(url)}, [onSuccess, onFailure](const HttpResponse& reply) {
    // A successful reply with an empty body counts as a failure, with a message of its own.
    if (reply.Ok() && !reply.body.empty()) {
      if (onSuccess) onSuccess(reply.body);
    } else if (onFailure) {
      onFailure(reply.Ok() ? "Nothing was received" : reply.error);
    }
  });
}

bool MonoHelper::IsFirstLaunch(const std::string& name) {
  // The default of 1 makes a name that was never stored a first launch; SetIsFirstLaunchDone
  // stores 0 under the same key.
  return Preferences::GetInt(name + kFirstLaunchSuffix, 1) == 1;
}
void MonoHelper::SetIsFirstLaunchDone(const std::string& name) {
  Preferences::SetInt(name + kFirstLaunchSuffix, 0);
}

}  // namespace qm
