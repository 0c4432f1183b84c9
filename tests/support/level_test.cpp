// The level fixture: the shared templates on a floor, and the hero's helpers.
#include "tests/support/level_test.h"

#include "platform/ui.h"

namespace game {

// Levels are put together here as JSON text and then played through real input and physics.
// openLevel joins the shared templates, a floor and the test's own objects; the other helpers need
// that scene, since they reach the hero and the UI inside it. A block's area is given by its
// corner, while the object stands at its centre: the floor {-50, -1, 100, 1} lands at (0, -0.5)
// with its top at y 0.
std::string LevelTest::block(const std::string& name, Rect area, const std::string& tag) {
  return joinText(R"({"name": ")", name, R"(", "tag": ")", tag, R"(", "layer": 9, "position": [)",
                  area.x + area.width / 2, ',', area.y + area.height / 2,
                  R"(], "components": {"BoxShape": {"size": [)", area.width, ',', area.height, "]}}}");
}

void LevelTest::openLevel(const std::string& objects, const std::string& hubFields) {
  openObjects(R"({"template": "core/hub", "components": {"MainEventsLog": {)" + hubFields + R"(}}},
    {"template": "hero/hero", "position": [-40, 1.1]}, {"template": "core/camera_rig"},
    {"template": "core/backdrop"}, {"template": "core/effects"}, {"template": "core/sounds"},)" +
              block("Floor", {-50, -1, 100, 1}) + (objects.empty() ? "" : ",") + objects);
}

void LevelTest::playLevel(const std::string& objects) {
  openLevel(objects);
  ASSERT_TRUE(runUntil([&] { return hub().played; }, 3)) << "the level never faded in";
  runSeconds(0.1);
}

void LevelTest::placeHero(Vec2 position) {
  // Two frames high above the level end his contacts and triggers, even if the new place overlaps
  // the old one. He falls meanwhile, so his velocity is cleared last.
  hero().object().setPosition({position.x, 500, 0});
  runFrames(2);
  hero().object().setPose(position, {});
  heroBody().setVelocity({});
}

void LevelTest::standHero(Vec2 ground) {
  // He starts 0.2 above standing height and lands by physics, so IsGrounded is truly earned.
  placeHero(ground + Vec2{0, kStandingY + 0.2f});
  ASSERT_TRUE(runUntil([&] { return hero().IsGrounded; }, 1));
  runFrames(5);
}

void LevelTest::jump() {
  keyDown(Key::A);
  runFrames(1);
  keyUp(Key::A);
}

void LevelTest::clickOn(const std::string& path) {
  const Rect area = component<UiRect>(path).screenRect();
  const Vec2 middle{area.x + area.width / 2, area.y + area.height / 2};
  input().push(MouseEvent{PointerAction::Press, middle});
  // Press and release are seen in separate frames.
  runFrames(1);
  input().push(MouseEvent{PointerAction::Release, middle});
  runFrames(1);
}

void LevelTest::pickFirstPerk() {
  runSeconds(1);  // The cards come in one after another.
  clickOn("Roulette/Board/Slot1");
  clickOn("Roulette/FreeSpin/Close");
}

}  // namespace game
