#pragma once

#include "providers/attribution.h"
#include "providers/local/journal.h"

namespace qm {

// Attribution without an account: events and ad revenue go to the journal "attribution", and every install
// is organic.
class JournalAttribution : public Attribution {
 public:
  void SetDebug(bool debug) override { _debug = debug; }
  void Initialize(const std::string& devKey, const std::string& appId,
                  std::optional<ConversionListener> listener) override;
  void Start() override;
  void StartAdRevenue() override { _reportsRevenue = true; }
  void SendEvent(const std::string& name, const Values& values) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;
  void DebugLog(const std::string& tag, const std::string& text) override;

 private:
  Journal _journal{"attribution"};
  std::optional<ConversionListener> _listener;
  bool _debug = false;
  bool _started = false;
  bool _reportsRevenue = false;
};

}  // namespace qm
