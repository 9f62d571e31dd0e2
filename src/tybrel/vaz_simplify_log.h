/*
 * Declares a shorter form of the log interface and its one implementation here, which fills in the
 * level. Durations may be given as whole numbers or as a Span; the Span forms convert and then
 * call the virtual integer form, so an implementation overrides the integer one alone.
 */
#pragma once

#include "tybrel/ilog.h"

namespace qm {

// ILog without the level argument.
class ISimplifyLog {
 public:
  using Text = ILog::Text;
  using Span = ILog::Span;

  virtual ~ISimplifyLog() = default;

  virtual void ActionLog(Text from, Text to, int time, int priority) = 0;
  // Not virtual: ILog::Whole makes the integer, and overload resolution then picks the pure
  // virtual form above, so this does not call itself.
  void ActionLog(Text from, Text to, Span time, int priority) {
    ActionLog(from, to, ILog::Whole(time), priority);
  }

  virtual void AdsLog(AdType type, Text adWhere) = 0;
  virtual void FunnelLog(Text funnelName, Text action, int priority) = 0;
  virtual void InAppLog(Text productId, Text currencyCode, Text price, Text transactionId, Text purchaseToken,
                        Text where) = 0;

  virtual void LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) = 0;
  void LevelLog(int level, Span duration, int wave, Text difficulty, LevelStatus status) {
    LevelLog(level, ILog::Whole(duration), wave, difficulty, status);
  }

  virtual void PropertyLog(Text name, Text value, int priority) = 0;
  virtual void ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency, int64_t amount) = 0;

  virtual void SessionLog(int sessionTime, Text gameMod) = 0;
  void SessionLog(Span sessionTime, Text gameMod) { SessionLog(ILog::Whole(sessionTime), gameMod); }
};

// Logs through VazLogCache, with the highest level that a level record has named so far.
class VazSimplifyLog final : public ISimplifyLog {
 public:
  // Returns the interface and not the class, because the overrides below are private and their
  // names hide the Span overloads of the base. Through ISimplifyLog both forms can be called.
  static ISimplifyLog& Instance();

 private:
  VazSimplifyLog() = default;

  void ActionLog(Text from, Text to, int time, int priority) override;
  void AdsLog(AdType type, Text adWhere) override;
  void FunnelLog(Text funnelName, Text action, int priority) override;
  void InAppLog(Text productId, Text currencyCode, Text price, Text transactionId, Text purchaseToken,
                Text where) override;
  void LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) override;
  void PropertyLog(Text name, Text value, int priority) override;
  void ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency, int64_t amount) override;
  void SessionLog(int sessionTime, Text gameMod) override;
};

}  // namespace qm
