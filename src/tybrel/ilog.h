#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace qm {

enum class AdType { Interstitial, Reward };
enum class FlowType { Source, Sink };
enum class LevelStatus { Fail, Pass };

// What the app can report to the analytics collector. Times are whole seconds; a span loses its fraction.
// A call never blocks on the network and never throws: a record that fails its checks is logged and dropped.
class ILog {
 public:
  using Text = const std::string&;
  using Span = std::chrono::duration<double>;

  virtual ~ILog() = default;

  virtual void ActionLog(Text from, Text to, int time, int priority) = 0;
  void ActionLog(Text from, Text to, Span time, int priority) { ActionLog(from, to, Whole(time), priority); }

  virtual void AdsLog(int maxPassedLevel, AdType type, Text adWhere) = 0;
  virtual void FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) = 0;
  virtual void InAppLog(int maxPassedLevel, Text productId, Text currencyCode, Text price, Text transactionId,
                        Text purchaseToken, Text where) = 0;

  virtual void LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) = 0;
  void LevelLog(int level, Span duration, int wave, Text difficulty, LevelStatus status) {
    LevelLog(level, Whole(duration), wave, difficulty, status);
  }

  virtual void PropertyLog(int maxPassedLevel, Text name, Text value, int priority) = 0;
  virtual void ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId, Text currency,
                           int64_t amount) = 0;

  virtual void SessionLog(int maxPassedLevel, int sessionTime, Text gameMod) = 0;
  void SessionLog(int sessionTime, Text gameMod) { SessionLog(0, sessionTime, gameMod); }
  void SessionLog(int maxPassedLevel, Span sessionTime, Text gameMod) {
    SessionLog(maxPassedLevel, Whole(sessionTime), gameMod);
  }
  void SessionLog(Span sessionTime, Text gameMod) { SessionLog(0, sessionTime, gameMod); }

  // The whole seconds of a span, held within the range of an int.
  static int Whole(Span span);
};

}  // namespace qm
