// The hero's pickup trigger, the one-time artifact roll and the artifacts themselves.
#include "level/atf.h"
#include "level/zekri_collectible.h"
#include "platform/drawing.h"
#include "platform/store.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Tests what the hero picks up, how the artifacts are dealt out to levels, and how an artifact
// behaves in its level. The tests open small scenes, stand the hero on a pickup and read the hub's
// counters or the store. The store links the artifact tests: "A3" holds the level that was rolled
// and "A3C" whether it was found. Both must be written before the scene opens, as the artifact
// shows its state from them.
class PickupsTest : public LevelTest {
 protected:
  Store& store() { return engine.store(); }
  // Only A1 and A7 have two candidates by default; the other results are fixed, so tests can name
  // them exactly.
  void roll(const std::string& lists = R"("A1": ["1", "2"], "A2": ["3"], "A3": ["4"], "A4": ["5"], "A5": ["6"],
                                          "A6": ["7"], "A7": ["8", "9"], "A8": ["10"])") {
    openObjects(joinText(R"({"name": "Roll", "components": {"AtfManager": {)", lists, "}}}"));
    runFrames(1);
  }
};

TEST_F(PickupsTest, EachPickupIsCreditedOnceAndGoes) {
  const struct {
    const char* templateName;
    // A pointer to member lets one loop read a different counter for each template; the coin and
    // the bag share one.
    int MainEventsLog::*counter;
  } cases[] = {
      {"coin", &MainEventsLog::coin},
      {"money_bag", &MainEventsLog::coin},
      {"life", &MainEventsLog::Life},
      {"diamond", &MainEventsLog::dM},
      {"scroll", &MainEventsLog::newScroll},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templateName);
    // The child adds a second trigger shape, so the hero can touch the same pickup twice; that
    // must not credit it twice.
    playLevel(joinText(R"({"name": "Pickup", "template": "level/)", c.templateName,
                       R"(", "position": [0, 1.2], "children": [{"name": "Second", "components":
                          {"CircleShape": {"radius": 0.3, "trigger": true}}}]})"));
    // A Ref, not a plain reference, because the pickup is expected to be gone when it is tested
    // below.
    const Ref<Object> pickup = &object("Pickup");
    const int before = hub().*c.counter;
    standHero({0, 0});
    EXPECT_FALSE(pickup);
    EXPECT_GT(hub().*c.counter, before);
    // Lives and scrolls must rise by exactly one; for coins and diamonds any rise will do.
    if (c.counter == &MainEventsLog::Life || c.counter == &MainEventsLog::newScroll) {
      EXPECT_EQ(hub().*c.counter, before + 1) << "taken once";
    }
  }
}

TEST_F(PickupsTest, TheSoulIsNotTakenAsALife) {
  playLevel(R"({"name": "Soul", "template": "level/soul", "position": [0, 1.2]},
               {"name": "Stone", "tag": "Wall", "position": [3, 1.2], "components": {"CircleShape": {"radius": 0.3, "trigger": true}}})");
  const int lives = hub().Life;
  standHero({0, 0});
  EXPECT_TRUE(component<ZekriCollectible>("Soul").collected);
  EXPECT_FALSE(object("Soul/Look").active());
  EXPECT_EQ(hub().Life, lives);
  standHero({3, 0});
  EXPECT_TRUE(object("Stone").active()) << "other tags are left alone";
  // The soul is still there after it is taken, only with its look hidden, and has gone by 1.1 s
  // later.
  runSeconds(1.1);
  EXPECT_FALSE(findByName("Soul"));
}

TEST_F(PickupsTest, TheArtifactsAreRolledOnceAndAgainOnlyWhenTheRollIsGone) {
  roll();
  // A1 has two candidates, so either is right.
  EXPECT_THAT(store().readText("A1"), testing::AnyOf("1", "2"));
  EXPECT_EQ(store().readText("A8"), "10");
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(store().readInt(joinText('A', n, 'C')), 0);
  store().writeInt("A1C", 1);
  // "kept" is in no list, so a second roll would show by replacing it with "3".
  store().writeText("A2", "kept");
  roll();
  EXPECT_EQ(store().readText("A2"), "kept");
  EXPECT_EQ(store().readInt("A1C"), 1);

  // Removing A1 alone brings on a new roll of the whole set: A2 goes back to "3" and A1C to 0.
  store().remove("A1");
  roll();
  EXPECT_EQ(store().readText("A2"), "3");
  EXPECT_EQ(store().readInt("A1C"), 0) << "found marks cleared";
}

TEST_F(PickupsTest, AnEmptyCandidateListIsALoadErrorNamingTheArtifact) {
  EXPECT_FALSE(tryOpenObjects(R"({"name": "Roll", "components": {"AtfManager": {"A1": ["1"], "A2": ["1"],
    "A3": [], "A4": ["1"], "A5": ["1"], "A6": ["1"], "A7": ["1"], "A8": ["1"]}}})"));
  EXPECT_THAT(takeErrors(), testing::HasSubstr("A3"));
  // A1's own list is valid and stands before the empty one, yet nothing is stored: the error
  // leaves no half-made roll.
  EXPECT_FALSE(store().has("A1"));
}

class ArtifactTest : public PickupsTest {
 protected:
  // By default the hub says level 4 and the gem is A3, so a stored "A3" of "4" means that it
  // belongs here.
  void openWithArtifact(const std::string& hubFields = R"("currentLevel": "4")") {
    openLevel(R"({"name": "Gem", "template": "level/artifact", "position": [0, 0.8],
                  "components": {"Atf": {"AtfName": "A3"}}})", hubFields);
    runFrames(1);
  }
};

TEST_F(ArtifactTest, AnArtifactRolledForAnotherLevelRemovesItself) {
  store().writeText("A3", "5");
  openWithArtifact();
  runFrames(1);
  EXPECT_FALSE(findByName("Gem"));
}

TEST_F(ArtifactTest, AFoundArtifactStaysFoundOnTheNextRun) {
  store().writeText("A3", "4");
  store().writeInt("A3C", 0);
  openWithArtifact();
  EXPECT_TRUE(object("Gem/Sparkle").active());
  EXPECT_FALSE(object("Gem/Found").active());
  standHero({0, 0});
  EXPECT_EQ(store().readInt("A3C"), 1);
  EXPECT_TRUE(object("Gem/Found").active());
  EXPECT_FALSE(object("Gem/Sparkle").active());

  // Opens the level again with the store as the first visit left it, so the gem must read A3C = 1
  // and come up found, with its trigger shape off and its colour faded.
  openWithArtifact();
  EXPECT_TRUE(object("Gem/Found").active());
  EXPECT_FALSE(object("Gem").get<Shape>()->enabled());
  EXPECT_EQ(component<SpriteView>("Gem/Gem").color, component<Atf>("Gem").FadeImgColor);
}

TEST_F(ArtifactTest, AFoundArtifactShowsTheMarkerOnlyWhenTheHubAsks) {
  // The artifact is already found in both rounds, so only the hub's ReoWhenCollected can make the
  // difference.
  for (const bool ring : {false, true}) {
    SCOPED_TRACE(ring);
    store().writeText("A3", "4");
    store().writeInt("A3C", 1);
    openWithArtifact(joinText(R"("currentLevel": "4", "ReoWhenCollected": )", ring ? "true" : "false"));
    EXPECT_EQ(object("Hub/Hud/Counters/Artifact").active(), ring);
  }
}

TEST_F(ArtifactTest, AnArtifactWithAWrongNameIsALoadError) {
  // One past A8, the last name there is.
  EXPECT_FALSE(tryOpenObjects(R"({"template": "level/artifact", "components": {"Atf": {"AtfName": "A9"}}})"));
  EXPECT_THAT(takeErrors(), testing::HasSubstr("AtfName"));
}

}  // namespace
}  // namespace game
