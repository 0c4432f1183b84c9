// The HP bar over an enemy.
#include "core/health_bar.h"

#include <algorithm>
#include <functional>

#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// Opens small scenes with a camera, canvases and enemies made from one template, changes health
// through UpdateBar or moves things, then lets frames run and reads the bar's place, fill and
// opacity. A bar lives on a canvas under a shared root, apart from its enemy, so the tests check
// that the two stay together in position, drawing order and lifetime. Each test must call start
// before bar(), which looks up the enemy of the current scene.
class HealthBarTest : public EngineTest {
 protected:
  // Off has the lowest order but is disabled, so Low must win over both others. The text ends with
  // a comma because start() appends more objects to it; passing an empty string instead leaves a
  // valid list without canvases.
  static constexpr const char* kScreens = R"(
    {"name": "Top", "components": {"UiScreen": {"sortOrder": 5}}},
    {"name": "Off", "components": {"UiScreen": {"sortOrder": -9, "enabled": false}}},
    {"name": "Low", "components": {"UiScreen": {"sortOrder": 1}}},)";

  // The extra text is pasted just before the closing brace, so it must begin with a comma.
  static std::string enemy(const std::string& name, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "template": "enemy")" + more + '}';
  }
  static std::string withBarFields(const std::string& fields) {
    return enemy("Enemy", R"(, "components": {"HealthBar": {)" + fields + "}}");
  }

  HealthBarTest() {
    // Provided before any scene is opened, since the enemies name this template. With hp 10 a
    // value of 4 fills 0.4 of the bar, and yOffset 1 puts the bar one unit above the enemy.
    engine.files().provide("templates/enemy.json",
                           R"({"components": {"TrainingDummy": {"hp": 10}, "HealthBar": {
      "healthLink": {"targetScript": ".:TrainingDummy", "fieldName": "hp"},
      "HealthbarTemplate": "template:hud/health_bar", "yOffset": 1, "scale": 10}}})");
  }
  void start(const std::string& objects = enemy("Enemy"), const std::string& screens = kScreens) {
    openObjects(screens + R"({"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {}}},)" +
                objects);
    // Gives the new bars a frame to be placed before a test reads them. May be called again within
    // a test to begin with a fresh scene.
    runFrames(1);
  }
  HealthBar& bar() { return component<HealthBar>("Enemy"); }
  float opacity() { return bar().canvasGroup->opacity; }
};

TEST_F(HealthBarTest, TheBarFollowsItsEnemyOnTheLowestScreenAndGoesWithIt) {
  start();
  const Ref<UiRect> rect = bar().HealthbarTemplate;
  EXPECT_EQ(rect->object().path(), "Low/HealthbarRoot/HealthBar");
  object("Enemy").setPosition({2, 1, 0});
  runFrames(1);
  // The enemy is at (2, 1), so the bar belongs over (2, 2).
  EXPECT_THAT(rect->screenPosition(), IsNear(mainCamera()->worldToScreen({2, 2, 0}), 0.01));
  // The bar must not catch input meant for what lies under it.
  EXPECT_FALSE(uiBlocks(rect->screenPosition()));

  object("Enemy").setPosition({50, 0, 0});
  runFrames(1);
  EXPECT_EQ(opacity(), 0);
  object("Enemy").destroy();
  runFrames(2);
  // The bar is not a child of the enemy, so its removal has to be checked on its own.
  EXPECT_FALSE(rect);
}

TEST_F(HealthBarTest, TheBarStaysOverItsEnemyWhenItsRootMovesOrItIsResized) {
  start();
  object("Enemy").setPosition({2, 1, 0});
  runFrames(1);
  object("Low/HealthbarRoot").setLocalPosition({100, -50, 0});
  object("Low/HealthbarRoot").setLocalScale({2, 2, 1});
  runFrames(1);
  const Ref<UiRect> rect = bar().HealthbarTemplate;
  // The root is a point in the middle of the screen, moved and scaled.
  const Vec2 point = mainCamera()->worldToScreen({2, 2, 0});
  // Undoes the root's transform: take off the middle of the screen and the root's shift, then
  // divide by its scale of 2.
  const Vec2 underRoot = (point - kScreenSize / 2 - Vec2{100, -50}) / 2;
  EXPECT_THAT(rect->object().localPosition(), IsNear(Vec3(underRoot), 0.01));
  EXPECT_THAT(rect->screenPosition(), IsNear(point, 0.01));
  // With the pivot in the corner, that corner lands on the point while the local position stays
  // the same. The width on screen is 10 * 2 = 20.
  rect->pivot = Vec2{0, 0};
  rect->size = {10, 10};
  runFrames(1);
  EXPECT_THAT(rect->object().localPosition(), IsNear(Vec3(underRoot), 0.01));
  const Rect shown = rect->screenRect();
  EXPECT_THAT((Vec2{shown.x, shown.y}), IsNear(point, 0.01));
  EXPECT_NEAR(shown.width, 20, 0.01);
}

TEST_F(HealthBarTest, TheBackgroundLagsBehindAHit) {
  start();
  bar().UpdateBar(4);
  EXPECT_FLOAT_EQ(bar().healthVolume->fill, 0.4f);
  EXPECT_THAT(bar().HealthbarTemplate->size, IsNear(bar().healthbarSize, 0.01));
  runFrames(1);
  // The front fill drops at once, while the background is still 0.09 above it after a frame. It
  // then loses 0.05 in 0.1 s, and another 0.14 s at that rate would take it to 0.37, so it has to
  // stop at the front fill of 0.4.
  EXPECT_NEAR(bar().backGround->fill, 0.49, 1e-4);
  runSeconds(0.1);
  EXPECT_NEAR(bar().backGround->fill, 0.44, 1e-4);
  runSeconds(0.14);
  EXPECT_EQ(bar().backGround->fill, bar().healthVolume->fill);
}

TEST_F(HealthBarTest, AHitFlashesOnceThenFadesAndAHealMakesItFull) {
  start();
  bar().UpdateBar(9);
  runSeconds(0.9);
  // Repeats the same value, so this call brings no change of health; 0.3 s later the bar has faded
  // to 0.7.
  bar().UpdateBar(9);
  EXPECT_EQ(opacity(), 1);
  runSeconds(0.3);
  EXPECT_FLOAT_EQ(opacity(), 0.7f);

  bar().UpdateBar(20);
  // The fill is worked out before the maximum grows: 20 / 10 = 2. The second call divides by the
  // raised maximum and gives 1.
  EXPECT_EQ(bar().healthVolume->fill, 2);
  bar().UpdateBar(20);
  EXPECT_EQ(bar().healthVolume->fill, 1);
  runFrames(1);
  // The heal brings opacity back in steps, 0.7 + 0.1 after one frame, not in one jump.
  EXPECT_FLOAT_EQ(opacity(), 0.8f);
}

TEST_F(HealthBarTest, AtZeroItFadesOutStopsAndDestroysTheEnemy) {
  start();
  // Held from the start so that it can still be tested once the enemy is gone and can no longer be
  // looked up by name.
  const Ref<Object> carrier = object("Enemy");
  bar().UpdateBar(-3);
  runSeconds(0.4);
  EXPECT_EQ(opacity(), 1);
  runSeconds(0.5);
  EXPECT_EQ(opacity(), 0);
  // Another call at zero must not make the faded bar show again.
  bar().UpdateBar(0);
  EXPECT_EQ(opacity(), 0);
  runSeconds(1.12);
  // This is 2.02 s after the fatal call. The enemy still exists at 2.42 s and is gone by 2.62 s.
  EXPECT_TRUE(bar().EnemyDie);
  runSeconds(0.4);
  EXPECT_TRUE(carrier);
  runSeconds(0.2);
  EXPECT_FALSE(carrier);
}

TEST_F(HealthBarTest, BeyondTheDrawDistanceItIsHidden) {
  // The camera is 10 units away along z, just over the limit of 9. IsVisible() stays true, as it
  // tells only whether the point is on screen; opacity tells whether the bar shows.
  start(withBarFields(R"("DrawOFFDistance": true, "drawDistance": 9)"));
  bar().UpdateBar(5);
  runFrames(1);
  EXPECT_TRUE(bar().IsVisible());
  EXPECT_EQ(opacity(), 0);
}

TEST_F(HealthBarTest, BarsNearerTheCameraAreDrawnLast) {
  start(enemy("Enemy") + ',' + enemy("Other", R"(, "position": [4, 0])"));
  // The last child is drawn on top of its siblings.
  auto drawnLast = [&] { return object("Low/HealthbarRoot").children().back()->get<UiRect>(); };
  EXPECT_EQ(drawnLast(), bar().HealthbarTemplate);
  // Enemy is now 6 from the camera and Other 4, so Other goes on top. Moving the camera to -6
  // makes it 0 against 10 and turns the order back.
  object("Enemy").setPosition({-6, 0, 0});
  runFrames(1);
  EXPECT_EQ(drawnLast(), component<HealthBar>("Other").HealthbarTemplate);
  object("Eye").setPosition({-6, 0, -10});
  runFrames(1);
  EXPECT_EQ(drawnLast(), bar().HealthbarTemplate);
}

// What a bar keeps between steps and frames (its point, the camera's placement, the root's order) must
// follow every change once a step has placed the bars again; frames are half a step, so every other
// frame only reads what a step kept.
TEST_F(HealthBarTest, BarsFollowEveryChangeOfTheCameraTheirEnemiesAndTheirRoot) {
  // Each change looks its objects up by name when it runs, because start() builds a new scene for
  // each entry.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"camera moves", [&] { object("Eye").setPosition({3.5f, 1, -10}); }},
      {"camera moves less", [&] { object("Eye").setPosition({1.5f, 0, -10}); }},
      {"camera zooms", [&] { component<Camera>("Eye").halfHeight = 2.5f; }},
      {"enemy moves", [&] { object("Enemy").setPosition({7, 0.5f, 0}); }},
      {"enemy goes off screen", [&] { object("Enemy").setPosition({-60, 0, 0}); }},
      {"root moves", [&] { object("Low/HealthbarRoot").setLocalPosition({40, -30, 0}); }},
      {"enemy dies", [&] { object("Other").destroy(); }},
      {"enemy made later", [&] { copyObject(*loadTemplate("enemy"), {-3, 0, 0}).setName("Late"); }},
  };
  frameSeconds = Clock::kStep / 2;
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    start(enemy("Enemy") + ',' + enemy("Other", R"(, "position": [4, 0])"));
    runFrames(3);
    change();
    // This frame and the first one in the loop add up to one full step, so the bars have been
    // placed again before the first check.
    runFrames(1);
    for (int frame = 0; frame < 3; ++frame) {
      runFrames(1);
      const Camera& camera = *mainCamera();
      for (const Ref<HealthBar>& bar : findAllByType<HealthBar>()) {
        const Vec2 over = camera.worldToScreen(bar->object().position() + Vec3{0, 1, 0});
        EXPECT_THAT(bar->HealthbarTemplate->screenPosition(), IsNear(over, 0.01)) << bar->object().name();
        EXPECT_EQ(bar->IsVisible(), Rect(0, 0, kScreenSize.x, kScreenSize.y).contains(over));
        // Checked one way only: a bar on screen may have faded out too.
        if (!bar->IsVisible()) {
          EXPECT_EQ(bar->canvasGroup->opacity, 0);
        }
      }
    }
    // The bar nearest the camera is drawn last.
    const HealthbarRoot& root = component<HealthbarRoot>("Low/HealthbarRoot");
    const Vec2 eye = mainCamera()->object().position().xy();
    // Measures from the bar's own screen point, taken back into the world, not from its enemy.
    auto away = [&](const Ref<UiRect>& bar) {
      return (mainCamera()->screenInWorld() * bar->screenPosition() - eye).squaredLength();
    };
    ASSERT_FALSE(root.healthBars.empty());
    // The list runs from nearest to farthest, the reverse of the drawing order, so its front
    // matches the last child.
    EXPECT_TRUE(std::ranges::is_sorted(root.healthBars, {}, away));
    // The two ends can be compared only when the list holds as many bars as the root has children.
    if (root.healthBars.size() == object("Low/HealthbarRoot").children().size()) {
      EXPECT_EQ(object("Low/HealthbarRoot").children().back()->get<UiRect>(), root.healthBars.front());
    }
  }
}

TEST_F(HealthBarTest, WithoutCanvasTemplateOrFieldItStaysHarmless) {
  auto hitAndWait = [&] {
    bar().UpdateBar(3);
    runFrames(2);
  };
  start(enemy("Enemy"), "");
  hitAndWait();
  // Taking the errors also clears them; the empty check at the end relies on that.
  EXPECT_THAT(takeErrors(), HasSubstr("no active canvas"));

  start(withBarFields(R"("HealthbarTemplate": null)"));
  hitAndWait();
  EXPECT_THAT(takeErrors(), HasSubstr("not assigned"));

  start(withBarFields(R"("healthLink": {"targetScript": ".:TrainingDummy", "fieldName": "nothing"})"));
  // With no such field the write is dropped and health reads 0, so the fill is 0 even after
  // UpdateBar(3).
  bar().healthLink.write(5);
  EXPECT_EQ(bar().GetCurrentHealth(), 0);
  hitAndWait();
  EXPECT_EQ(bar().healthVolume->fill, 0);

  // A bar taken to the top of the scene after its root is gone is placed as any rect is.
  start();
  // Moved out first, or destroying the root would take the bar with it.
  object("Low/HealthbarRoot/HealthBar").setParent({});
  object("Low/HealthbarRoot").destroy();
  hitAndWait();
  EXPECT_TRUE(bar().HealthbarTemplate);
  EXPECT_EQ(takeErrors(), "");
}

}  // namespace
}  // namespace game
