// What a level makes of the save file when it starts.
#include <nlohmann/json.hpp>

#include "core/level_leader.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// A test writes a save file, opens a level on it, then reads the hub, the hero and the store.
// Setup goes through startWith, unless a test has to act between opening the level and its first
// frame.
class HubTest : public LevelTest {
 protected:
  // Starts a level on a save file that holds exactly these values.
  void startWith(const std::string& saved, const std::string& hubFields = "") {
    // The loop walks a copy, because remove changes the entries it would otherwise be walking.
    for (const auto& entry : Store::Entries(store().entries())) store().remove(entry.first);
    const Json values = Json::parse('{' + saved + '}');
    // Text and numbers have separate writers in the store, so the JSON type of the value picks
    // one.
    for (const auto& [key, value] : values.items())
      value.is_string() ? store().writeText(key, value) : store().writeInt(key, value);
    openLevel("", hubFields);
    // The save file is turned into fields during the first frame, so checks made before it would
    // see unset values.
    runFrames(1);
  }

  // Compares fields of the hub and the hero, by their dumped names.
  void expectFields(const std::string& expected) {
    const Json dump = Json::parse(engine.dumpScene()), wanted = Json::parse('{' + expected + '}');
    Json fields = Json::object();
    // The hero's script comes first on purpose: insert keeps a key that is already there, and both
    // classes have a DashCoolDown, a number on the hero and a picture on the hub.
    for (const char* type : {"ZekriMovementScript", "MainEventsLog"})
      for (const Json& entry : dump["objects"])
        if (entry["components"].contains(type))
          fields.insert(entry["components"][type].begin(), entry["components"][type].end());
    // Only the names asked for are compared. A name that was not dumped reads as null, so a
    // misspelt field fails instead of passing unnoticed.
    for (const auto& [name, value] : wanted.items()) EXPECT_EQ(fields[name], value) << name;
  }

  std::vector<int> costumesOn() {
    std::vector<int> on;
    // This asks for the costume's own switch, since a costume can be switched on and still not be
    // active in the scene, as T11 is below.
    for (int n = 0; n < std::ssize(hero().TransObj); ++n)
      if (hero().TransObj[n]->switchedOn()) on.push_back(n);
    return on;
  }
};

TEST_F(HubTest, AFreshInstallGetsItsFirstRunKeys) {
  startWith("");
  // The whole store is compared, so one key too many fails as surely as one missing.
  EXPECT_EQ(engine.dumpStore(),
            R"({"M0C":1,"MaskInUse":"M0","MusicOn":1,"T0C":1,"TransInUse":"T0","_Chet":0,"_DM":0,"_Gold":0,)"
            R"("_LvAtt":0,"_LvDash":0,"_LvHP":0,"_LvKhang":8,"_LvTrans":0,"_SkillPoint":0})");
  expectFields(R"("Life": 7, "DashCoolDown": 10, "ChemCoolDown": 0.3, "TransCoolDown": 10, "timeTrans": 5,
                  "timeBV": 8, "k9DayManh": false, "MaxSkillDash": false, "tiLeDropFi": 0)");
  EXPECT_EQ(targetFrameRate(), 120);
}

TEST_F(HubTest, FirstRunValuesNeverOverwriteProgress) {
  startWith(R"("_DM": 250, "_LvDash": 7)");
  EXPECT_EQ(store().readInt("_DM"), 250);
  EXPECT_EQ(store().readInt("_LvDash"), 7);
  // Defaults are filled in key by key: _LvKhang was absent and gets its 8 although the file
  // already holds progress.
  EXPECT_EQ(store().readInt("_LvKhang"), 8);
}

TEST_F(HubTest, UpgradesAndArtifactsDecideTheLevelsValues) {
  const char* boss = R"("lvBoss": true)";
  const struct {
    // Most rows sit just below or right at a threshold: _LvAtt 4 leaves a5CritBoss off and 5 turns
    // it on. On a boss level, lives go from 7 to 8 at _LvHP 5, and to 9 with A2C at 1. An artifact
    // counts at 1 but not at 2.
    const char *saved, *expected, *hubFields = "";
  } cases[] = {
      {R"("_LvAtt": 4)", R"("tiLeDropFi": 8, "tiLeDropChem": 15, "a5CritBoss": false)"},
      {R"("_LvAtt": 5)", R"("a5CritBoss": true, "a10MienBatRa": false)"},
      {R"("_LvAtt": 10)",
       R"("tiLeDropFi": 15, "tiLeDropChem": 25, "a5CritBoss": true, "a10MienBatRa": true)"},
      {R"("_LvDash": 4)", R"("d5LossTarget": false, "d5DropByDash": false)"},
      {R"("_LvDash": 5)", R"("d5LossTarget": true, "d5DropByDash": true, "MaxSkillDash": false)"},
      {R"("_LvDash": 10)", R"("MaxSkillDash": true, "DashCoolDown": 10)"},
      {R"("_LvTrans": 5)", R"("PlayerSpeedTrans": 900)"},
      {R"("_LvKhang": 9)", R"("pushForce": 2600, "k10BoiNhanh": false, "swimSpeed": 500)"},
      {R"("_LvKhang": 10)", R"("pushForce": 2600, "swimSpeed": 750)"},
      {R"("_LvHP": 9)", R"("Life": 7, "timeBV": 12)"},
      {R"("_LvHP": 4)", R"("Life": 7, "timeBV": 9)", boss},
      {R"("_LvHP": 5)", R"("Life": 8)", boss},
      {R"("_LvHP": 5, "A2C": 1)", R"("Life": 9)", boss},
      {R"("A7C": 1, "A3C": 1, "A2C": 2)", R"("TransCoolDown": 8, "A3": true, "A2": false)"},
      {R"("12": 2, "_Gold": 5, "_Chet": 3)", R"("oldScroll": 2, "chet": 3)", R"("currentLevel": "12")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    startWith(c.saved, c.hubFields);
    expectFields(c.expected);
  }
}

TEST_F(HubTest, AnUpgradeLevelOutOfRangeIsReportedAndClampedButNotRewritten) {
  startWith(R"("_LvAtt": 99, "_LvHP": -4)");
  // 99 acts as level 10, whose tiLeDropFi is 15, and -4 acts as level 0, whose timeBV is 8.
  expectFields(R"("tiLeDropFi": 15, "timeBV": 8)");
  EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr("\"_LvAtt\" is 99"), HasSubstr("\"_LvHP\" is -4")));
  EXPECT_EQ(store().readInt("_LvAtt"), 99);
}

TEST_F(HubTest, TheHudShowsTheCountersAndTheColdOnlyOnColdLevels) {
  startWith(R"("_Gold": 120, "_DM": 34)");
  // Each counter has two labels. Joining their texts checks both at once: 120 twice gives 120120.
  EXPECT_EQ(hub().CoinText->text + hub().CoinText1->text, "120120");
  EXPECT_EQ(hub().DMText->text + hub().DMText1->text, "3434");
  EXPECT_EQ(hub().Life_bar->text + hub().Life_bar1->text, "77");
  EXPECT_FALSE(hub().SnowObj->active() || hub().freezzBorder->object().active());

  startWith("", R"("freezzLevel": true, "freezzTimeTo": 25)");
  expectFields(R"("freezzing": true, "freezzControl": 24.98)");  // Full, and one frame of cold.
  EXPECT_TRUE(hub().SnowObj->active() && hub().freezzBorder->object().active());
}

TEST_F(HubTest, OneLoaderServesEveryLevel) {
  startWith("");
  const Ref<LevelLeader> first = LevelLeader::Instance;
  startWith("");
  EXPECT_THAT(findAllByType<LevelLeader>(), testing::ElementsAre(first));
  // A second loader is put into the running scene; within a frame it has to go and leave the
  // first.
  copyObject(*hub().LevelLeaderObj, {});
  runFrames(1);
  EXPECT_THAT(findAllByType<LevelLeader>(), testing::ElementsAre(first));
}

TEST_F(HubTest, TheHeroWearsTheSavedCostumeAndNoneForABadValue) {
  startWith(R"("TransInUse": "T11")");
  EXPECT_THAT(costumesOn(), testing::ElementsAre(11));
  EXPECT_FALSE(hero().TransObj[11]->active());
  // The number must be written plainly and lie within 0 to 11: T12 is past the end, and T01 would
  // be a second spelling of T1.
  for (const std::string bad : {"T12", "T01", "T-1", "t1", "T1 ", ""}) {
    startWith(R"("TransInUse": ")" + bad + '"');
    EXPECT_THAT(costumesOn(), testing::IsEmpty()) << bad;
    EXPECT_THAT(takeErrors(), HasSubstr("TransInUse"));
  }

  store().writeText("TransInUse", "T5");
  openLevel();
  // The list is cut after opening but before the first frame reads it. T5 is a good name, yet five
  // costumes end at index 4.
  hero().TransObj.resize(5);
  runFrames(1);
  EXPECT_THAT(costumesOn(), testing::IsEmpty());
}

TEST_F(HubTest, AnyMaskReplacesTheHat) {
  // Unlike a costume, a mask's name is not checked: whatever differs from M0 takes the hat off and
  // hangs one child on MaskOfMorvek.
  for (const auto& [mask, worn] : {std::pair{"M0", false}, {"M3", true}, {"anything", true}}) {
    startWith(joinText(R"("MaskInUse": ")", mask, '"'));
    EXPECT_EQ(hero().defauldHat.at(0)->active(), !worn);
    EXPECT_EQ(hero().MaskOfMorvek->children().size(), worn ? 1u : 0u);
  }
}

TEST_F(HubTest, ALevelWithAMissingReferenceIsRefused) {
  try {
    // openLevel itself must throw, before a frame is run; the message names the scene file, the
    // object and the field.
    openLevel("", R"("CoinText": null)");
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(),
                testing::AllOf(HasSubstr("inline1.json"), HasSubstr("\"Hub\""), HasSubstr("CoinText")));
  }
}

}  // namespace
}  // namespace game
