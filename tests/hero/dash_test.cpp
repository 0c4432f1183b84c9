// The dash in both control styles, its walls, its kills, its layer and its after-images.
#include "core/audio_player.h"
#include "tests/hero/combat_fixture.h"

namespace game {
namespace {

using Style = ZekriMovementScript::ControlStyle;

// The level comes from arena(), which must run before dash(), because dash() writes the control
// style to the hero of the open level and then presses the key. It also checks that the dash has
// begun, so tests of a refused dash call the button's method themselves. finishDash() then runs
// the game until the dash ends, with a limit that keeps a dash without end from hanging the test.
class DashTest : public CombatTest {
 protected:
  void dash(Style style) {
    hero().ctrlStyle = style;
    press(Key::D);
    ASSERT_TRUE(hero().dashing);
  }
  void finishDash() {
    ASSERT_TRUE(runUntil([&] { return !hero().dashing; }, 1));
  }
};

TEST_F(DashTest, EachStyleSendsItsOwnMessages) {
  // The new style sends MatHut to enemies and DashDown to the "ThungGo" target, with no run of
  // DashOver. The old style sends DashOver to whatever it passes, and adds MatHut only when
  // DashMatTich is set.
  const struct {
    Style style;
    bool matTich;
    const char* tag;
    bool dashOver, matHut, dashDown;
  } cases[] = {
      {Style::KieuMoi, false, "Enemy", false, true, false},
      {Style::KieuMoi, false, "LinhXuong", false, true, false},
      {Style::KieuMoi, false, "ThungGo", false, false, true},
      {Style::KieuCu, false, "Enemy", true, false, false},
      {Style::KieuCu, true, "Enemy", true, true, false},
      {Style::KieuCu, false, "ThungGo", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << (c.style == Style::KieuMoi ? " new style" : " old style")
                                    << (c.matTich ? " dazzling" : ""));
    arena(dummy("Target", 4, c.tag));
    hero().DashMatTich = c.matTich;
    dash(c.style);
    finishDash();
    // DashOver repeats while he passes over the target, so more than three are asked for, where a
    // single message is enough for the other two.
    EXPECT_EQ(got("Target", "DashOver") > 3, c.dashOver) << got("Target", "DashOver");
    EXPECT_EQ(got("Target", "MatHut") > 0, c.matHut);
    EXPECT_EQ(got("Target", "DashDown") > 0, c.dashDown);
    if (c.matTich) {
      // One MatHut goes out with each DashOver, so the counts must match exactly.
      EXPECT_EQ(got("Target", "MatHut"), got("Target", "DashOver"));
    }
    EXPECT_GT(heroAt().x, 6) << "he went through it";
  }
}

TEST_F(DashTest, WhileDashingHeIsOnAnotherLayerWithoutHisBox) {
  for (const bool transformed : {false, true}) {
    SCOPED_TRACE(transformed ? "transformed" : "in his own form");
    arena();
    hero().isTransing = transformed;
    hero().tgtrans = now() + 100;  // A form that lasts.
    dash(Style::KieuMoi);
    EXPECT_EQ(hero().object().layer(), 22);
    EXPECT_FALSE(hero().boxColl->enabled());
    EXPECT_TRUE(hero().DropingByDash);
    // timeToDash is the moment at which the next dash is allowed, set as the dash starts.
    EXPECT_NEAR(hero().timeToDash - now(), hero().DashCoolDown, 0.03);
    finishDash();
    // Layer 22 is also the layer of his other form, so the end of a dash must not put him back on
    // 8 while that form lasts.
    EXPECT_EQ(hero().object().layer(), transformed ? 22 : 8);
    EXPECT_TRUE(hero().boxColl->enabled());
    EXPECT_FALSE(hero().DropingByDash);
    EXPECT_FALSE(hero().BVed);
  }
}

TEST_F(DashTest, AWallStopsTheDashOnTheGroundAndInTheAir) {
  for (const bool airborne : {false, true}) {
    for (const Style style : {Style::KieuMoi, Style::KieuCu}) {
      SCOPED_TRACE(testing::Message() << (airborne ? "in the air, " : "on the ground, ")
                                      << (style == Style::KieuMoi ? "new style" : "old style"));
      arena(block("Wall", {3, 0, 2, 20}, "Wall"));
      if (airborne) placeHero({0, 6});
      dash(style);
      const float height = heroAt().y;
      // Looked at just before the dash ends, while he is still held at the wall and gravity is
      // still off.
      runSeconds(hero().dashTime - 0.04);
      // The wall's face at 3 less the ray's length of 1 gives 2, and one step of 0.6 either way
      // gives the bounds 1.4 and 2.6.
      ASSERT_TRUE(hero().dashing);
      // The block ray is 1 long and a step of the dash 0.6.
      EXPECT_THAT(heroAt().x, testing::AllOf(testing::Ge(1.4), testing::Le(2.6)));
      EXPECT_NEAR(heroAt().y, height, 0.01) << "no gravity while dashing";
      finishDash();
    }
  }
}

TEST_F(DashTest, TwoKillsInOneDashCallForAShoutButNoShorterCooldown) {
  // With one hit point each, both targets die from the first dash hit, and their tag turns to
  // "Thit".
  arena(dummy("First", 3, "Enemy", R"("hp": 1)") + "," + dummy("Second", 5, "Enemy", R"("hp": 1)"));
  Speaker& shout = *hero().audioPlayer->AudioSource_DashOk;
  dash(Style::KieuCu);
  // Read while the dash is under way, so that the check below would notice a kill that changed the
  // cooldown.
  const float ready = hero().timeToDash;
  finishDash();
  EXPECT_EQ(object("First").tag(), "Thit");
  EXPECT_EQ(object("Second").tag(), "Thit");
  EXPECT_EQ(hero().dashOk, 2);
  EXPECT_EQ(hero().timeToDash, ready);
  // No shout at 0.46 seconds after the dash and one at 0.52, so it comes about half a second late.
  runSeconds(0.46);
  EXPECT_EQ(shout.timesPlayed, 0);
  runSeconds(0.06);
  EXPECT_EQ(shout.timesPlayed, 1);
}

TEST_F(DashTest, WithTheDashShieldPerkHeComesOutShielded) {
  arena();
  hub().A10 = true;
  dash(Style::KieuMoi);
  finishDash();
  // The perk's shield shows at the frame after the dash, not in the one that ends it.
  runFrames(1);
  EXPECT_TRUE(hero().BVed);
  EXPECT_NEAR(hero().tgbv - now(), 2, 0.05);
}

TEST_F(DashTest, TheDashRefusesWhileBusyOrCoolingDown) {
  const struct {
    const char* what;
    std::function<void(ZekriMovementScript&)> setUp;
  } cases[] = {
      {"seated", [](auto& zekri) { zekri.Sitting = true; }},
      {"slashing", [](auto& zekri) { zekri.chemming = true; }},
      {"knocked back", [](auto& zekri) { zekri.Checking = true; }},
      {"cooling down", [](auto& zekri) { zekri.timeToDash = now() + 0.1f; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    arena();
    c.setUp(hero());
    // Called directly, as dash() would fail the test when no dash begins.
    hero().Button_Dash_press();
    EXPECT_FALSE(hero().dashing);
    EXPECT_EQ(hero().object().layer(), 8);
  }
}

TEST_F(DashTest, TheDashLeavesAfterImagesFacingHisWay) {
  for (const bool right : {true, false}) {
    arena();
    if (!right) hero().TurnLeft();
    const float start = heroAt().x;
    dash(Style::KieuMoi);
    finishDash();
    // Left behind along the way, in turn.
    float last = start - (right ? 0.01f : -0.01f);
    // The ghosts are used in order of their number, so each must lie further along his way than
    // the one before. The first is compared with a point 0.01 behind the start, so it may lie on
    // the start itself.
    for (const char* name : {"Ghost0", "Ghost1", "Ghost2"}) {
      const Object& ghost = object(joinText("InTheWorld/AfterImages/", name));
      EXPECT_EQ(ghost.localScale().x, right ? 1 : -1) << name;
      EXPECT_GT((ghost.position().x - last) * (right ? 1 : -1), 0) << name;
      last = ghost.position().x;
    }
    EXPECT_GT((last - start) * (right ? 1 : -1), 2);
  }
  // Three after-images are looked up above; asking for number 5 must end in a reported error and
  // not in a read past the last one.
  hero().object().find("Visual/Sprite")->send("ShowGhost", 5);
  EXPECT_THAT(takeErrors(), testing::HasSubstr("\"DGhost\" has no after-image 5"));
}

}  // namespace
}  // namespace game
