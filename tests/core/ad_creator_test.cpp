// The ads front: consent, the rewarded video and where its diamonds go.
#include "core/ad_creator.h"
#include "platform/ads.h"
#include "platform/application.h"
#include "platform/store.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Opens scenes with an AdCreator, plays simulated videos through the platform's ad service, and
// compares the store and the hub's purse afterwards. The service's settings decide whether a video
// is available, how long it runs and whether it completes. The order is InitAd, then CheckAd to
// get a video ready, then ShowFullAD to use it up.
class AdCreatorTest : public LevelTest {
 protected:
  // The frame lets the component start before the instance is used.
  AdCreator& front() {
    openObjects(R"({"name": "Ads", "components": {"AdCreator": {}}})");
    runFrames(1);
    return *AdCreator::Instance();
  }
};

TEST_F(AdCreatorTest, TheServiceGetsTheConsentThePlayerGave) {
  const struct {
    const char* what;
    std::optional<int> npa;
    bool granted;
  } cases[] = {{"not asked yet", std::nullopt, false}, {"declined", 0, false}, {"accepted", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the answer of the case before, so that "not asked yet" really finds no key.
    store().remove("npa");
    if (c.npa) store().writeInt("npa", *c.npa);
    front().InitAd();
    ASSERT_TRUE(ads().consent());
    EXPECT_EQ(ads().consent()->gdpr, c.granted);
    EXPECT_EQ(ads().consent()->ccpa, c.granted);
  }

  // The last case left the consent granted, so a refusal here shows that ConsentChanged reads the
  // store again without another InitAd.
  store().writeInt("npa", 0);
  AdCreator::Instance()->ConsentChanged();
  EXPECT_FALSE(ads().consent()->gdpr);
}

TEST_F(AdCreatorTest, ItOutlastsScenesAndKeepsTheScreenAwake) {
  const Ref<AdCreator> first = &front();
  EXPECT_TRUE(screenKeptAwake());
  openObjects(R"({"name": "Other"})");
  runFrames(1);
  EXPECT_EQ(AdCreator::Instance(), first);
}

TEST_F(AdCreatorTest, AWatchedVideoWithNoMenuPutsTheDiamondsInTheSaveFile) {
  store().writeInt("_DM", 30);
  store().writeInt("npa", 1);
  AdCreator& ads = front();
  ads.ShowFullAD();  // Not initialised: no video.
  ads.InitAd();
  ads.CheckAd();
  EXPECT_TRUE(ads.GiftAdReady);
  // A completed video adds 100 to the 30. A broken-off one adds nothing but is used up all the
  // same, so CheckAd has to get the next one ready.
  for (const auto& [completes, diamonds] : {std::pair{true, 130}, {false, 130}}) {
    SCOPED_TRACE(completes);
    platform::ads().settings.completes = completes;
    ads.ShowFullAD();
    runSeconds(platform::ads().settings.seconds + 0.5);
    EXPECT_EQ(store().readInt("_DM"), diamonds);
    EXPECT_FALSE(ads.GiftAdReady);
    ads.CheckAd();
  }

  platform::ads().settings.available = false;
  ads.CheckAd();
  ads.ShowFullAD();
  runSeconds(platform::ads().settings.seconds + 0.5);
  EXPECT_FALSE(ads.GiftAdReady);
  EXPECT_EQ(store().readInt("_DM"), 130);
}

// A level saves its own count of diamonds at every death and finish, so the gift joins it there.
TEST_F(AdCreatorTest, AVideoWatchedDuringALevelAddsToItsPurse) {
  // The 30 in the store are out of date during a run. The gift must join the purse, 45 + 100 =
  // 145, and that is what gets saved; adding to the stored count would give 130 and lose the gift
  // at the next save.
  store().writeInt("_DM", 30);
  playLevel(R"({"name": "Ads", "components": {"AdCreator": {}}})");
  hub().dM = 45;  // Picked up in this run, not saved yet.
  AdCreator::Instance()->CompleteMethod(true);
  EXPECT_EQ(hub().dM, 145);
  EXPECT_EQ(hub().DMText->text, "145");
  EXPECT_EQ(store().readInt("_DM"), 145);
  hub().PlayerDied("Xien");
  EXPECT_EQ(store().readInt("_DM"), 145);
}

}  // namespace
}  // namespace game
