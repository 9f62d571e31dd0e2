#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

#include "tybrel/ab/config_field.h"
#include "tybrel/ab/gateway.h"
#include "tybrel/tybrel_init.h"

namespace qm {

// The base of configuration classes whose fields an A/B-testing gateway fills (see RealConfig). A field
// holds its default, then the value cached from the last run, then the gateway's. Every subclass is a
// module, and the first to start runs the set-up for all. The statics are safe on any thread.
class TybrelConfig : public ITybrelInit {
 public:
  // Adds a subclass's object to RealConfig's; it must come before TybrelMain::Init.
  static void Register(std::shared_ptr<TybrelConfig> config);
  static std::vector<std::shared_ptr<TybrelConfig>> Configs();

  // The object whose exact class is T; empty when there is none.
  template <class T>
  static std::shared_ptr<T> Instance() {
    for (const auto& config : Configs()) {
      if (const TybrelConfig& object = *config; typeid(object) == typeid(T))
        return std::static_pointer_cast<T>(config);
    }
    return nullptr;
  }

  // True once the gateway has been asked, whatever came of it.
  static bool UpdatedFromNet();
  // The running test's name, and the values that belong to it.
  static std::string RunningAbTesting();
  static std::vector<ConfigObject> TestingConfigs();

  // Asks the gateway, applies its answer and caches it; a failure is logged. Blocks, so for workers only.
  static void UpdateFromWeb();
  // Sets every field that an entry names. A value that does not fit throws, and ends the list there.
  static void UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& configs);

  TybrelConfig(const TybrelConfig&) = delete;
  TybrelConfig& operator=(const TybrelConfig&) = delete;

  // The fields by name.
  Json ToJson() const;

  void Init() final;
  int GetPriority() const final { return 60; }

 protected:
  TybrelConfig() = default;

  // For a subclass's constructor: the remote value `name` sets `field`.
  template <class T>
  void Bind(std::string name, ConfigField<T>& field) {
    _fields[std::move(name)] = {[&field] { return Json(field.Get()); },
                                [&field](const Json& value) { field.Set(ConvertConfigValue<T>(value)); }};
  }

 private:
  struct Binding {
    std::function<Json()> get;
    std::function<void(const Json&)> set;
  };
  std::map<std::string, Binding> _fields;
};

}  // namespace qm
