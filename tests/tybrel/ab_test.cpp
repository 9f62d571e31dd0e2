/*
 * Tests the remote configuration against a loopback gateway. An answer's values are converted to
 * the type of the fields bound to their names, kept in the store for later runs, described in the
 * next request and noted in the analytics records. The tests restart the app to see what a cached
 * answer does when a new one is bad or never comes.
 */
#include "platform/device.h"
#include "tybrel/ab/real_config.h"
#include "tybrel_test.h"

namespace qm {
namespace {
using service_path::kAbGateway;

// "unknown" matches no field and is passed over. Only entries with AbTesting set show up in the
// records, so config2 takes effect but is not listed there.
constexpr const char* kAnswer = R"({"RunningAbTesting": "prices", "Configs": [
  {"Name": "config1", "Value": "5", "AbTesting": true},
  {"Name": "unknown", "Value": [1]},
  {"Name": "config2", "Value": "blue", "AbTesting": false},
  {"Name": "configFloat", "Value": 2.5, "AbTesting": true}]})";

class AbConfig : public TybrelTest {
 protected:
  static std::shared_ptr<RealConfig> Real() { return TybrelConfig::Instance<RealConfig>(); }
};

// Binds a name that RealConfig has too, but as text: the same "5" must arrive here as a string and
// there as the number 5.
struct SecondConfig : TybrelConfig {
  SecondConfig() { Bind("config1", config1); }
  std::string Name() const override { return "SecondConfig"; }
  ConfigField<std::string> config1;
};

TEST_F(AbConfig, TheAnswerSetsEveryMatchingFieldAndMarksTheRecords) {
  server.SetReply(kAbGateway, {200, kAnswer});
  Open();
  EXPECT_EQ(TybrelConfig::Instance<SecondConfig>(), nullptr);
  TybrelConfig::Register(std::make_shared<SecondConfig>());
  TybrelMain::Init();
  AwaitAnalytics(app);

  EXPECT_EQ(server.Count(kAbGateway), 1u);
  EXPECT_EQ(Real()->config1.Get(), 5);
  EXPECT_EQ(Real()->config2.Get(), "blue");
  EXPECT_EQ(TybrelConfig::Instance<SecondConfig>()->config1.Get(), "5");
  const Json record = Await("/retention-log").at(0);
  EXPECT_EQ(record.at("AbTestingVariable"), "prices");
  EXPECT_EQ(record.at("AbTestingValue"), "config1:5_configFloat:2.5");
}

TEST_F(AbConfig, TheCachedAnswerServesWhateverGoesWrongAndIsDescribedToTheGateway) {
  // These come back in the request below: the creation time cut from milliseconds to seconds,
  // 1700000000999 to 1700000000, and the ads added up, 2 + 1 = 3 videos.
  PlantStore({{"CREATE_DATE", "1700000000999"},
              {"Max_Level", "9"},
              {"Reward_Ad_Count", "2"},
              {"Interstitial_Ad_Count", "1"}});
  server.SetReply(kAbGateway, {200, kAnswer});
  Start();

  // The first trouble is valid JSON without a list of configs, which must not replace "prices".
  // The last one changes an asset, which a run reads from its start, so each is applied between
  // Quit and Start.
  const Action troubles[] = {
      [&] {
        server.SetReply(kAbGateway, {200, R"({"RunningAbTesting": "other"})"});
      },
      [&] { server.SetFault(kAbGateway, ServerFault::Rubbish); },
      [&] { server.SetFault(kAbGateway, ServerFault::Fail); },
      [&] {
        app.PatchAsset("Setting/Tybrel.json", {{"abGatewayHost", LoopbackServer::RefusingUrl()}});
      },
  };
  for (const Action& trouble : troubles) {
    app.Quit();
    log.Clear();
    trouble();
    Start();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(TybrelConfig::UpdatedFromNet());
    EXPECT_EQ(TybrelConfig::RunningAbTesting(), "prices");
    EXPECT_EQ(Real()->configFloat.Get(), 2.5);
  }

  // The last round asked a host that refuses connections, so the newest request here is from an
  // earlier round, which already had the cached answer to describe.
  const ReceivedRequest request = server.Received(kAbGateway).back();
  EXPECT_EQ(request.Header("Game-Id"), "org.quillmarsh.app");
  Json expected = Json::parse(R"({"CreatedDate": 1700000000, "RunningAbTesting": "prices",
    "Properties": [{"Name": "deviceName", "Value": "simulator"}, {"Name": "numberOfVideos", "Value": "3"},
                   {"Name": "platform", "Value": "linux"}, {"Name": "appversion"}, {"Name": "level", "Value": "9"}],
    "AbTestingConfigs": [{"Name": "config1", "Value": "5"}, {"Name": "configFloat", "Value": 2.5}]})");
  expected["Properties"][3]["Value"] = Device::App().version;
  EXPECT_EQ(request.BodyJson(), expected);
}

TEST_F(AbConfig, AValueThatDoesNotFitEndsTheListButNeverTheAsking) {
  // The order matters: config2 is set before "abc" fails to become a number, and configTest2 after
  // it is never reached. Such an answer is not stored either.
  const char* misfit =
      R"({"Configs": [{"Name": "config2", "Value": "before"}, {"Name": "config1", "Value": "abc"},
                                       {"Name": "configTest2", "Value": "after"}]})";
  server.SetReply(kAbGateway, {200, misfit});
  Start();
  EXPECT_EQ(Real()->config2.Get(), "before");
  EXPECT_EQ(Real()->configTest2.Get(), "");
  app.Quit();
  EXPECT_TRUE(Stored("TYBREL_CONFIG").is_null());

  PlantStore({{"TYBREL_CONFIG", misfit}});
  server.SetReply(kAbGateway, {200, kAnswer});
  Start();
  // The log runs on across both starts: one error is for the first run's answer, the other for the
  // planted cache. The good answer is still fetched and applied.
  EXPECT_EQ(log.Count(LogLevel::Error, "does not fit"), 2);
  EXPECT_EQ(Real()->config1.Get(), 5);
}

TEST(ConfigValue, ConvertsWhatFitsAndRefusesTheRest) {
  // Numbers halfway between two integers go to the even one, so 2.5 gives 2 and 3.5 gives 4. Text
  // may have blanks around it.
  for (const auto& [json, number] : {std::pair{"\" -7 \"", -7}, {"2.5", 2}, {"3.5", 4}, {"true", 1}}) {
    EXPECT_EQ(ConvertConfigValue<int>(Json::parse(json)), number) << json;
  }
  // As text, "2.5" is refused although the number 2.5 is rounded. 3000000000 is beyond the largest
  // int, 2147483647.
  for (const char* json : {"\"2.5\"", "\"\"", "null", "[1]", "3000000000", "1e300"}) {
    EXPECT_THROW(ConvertConfigValue<int>(Json::parse(json)), std::runtime_error) << json;
  }
  EXPECT_EQ(ConvertConfigValue<double>("1e2"), 100);
  EXPECT_TRUE(ConvertConfigValue<bool>("TRUE"));
  EXPECT_EQ(ConvertConfigValue<std::string>(true), "True");
}

}  // namespace
}  // namespace qm
