// Pressure plates and walk-through gates.
#include "level/cua_da_de_cua.h"
#include "level/cua_da_de_da_de.h"
#include "level/door_auto.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Plays small levels made from templates and checks two mechanisms: a plate that drives a door
// between its StartPosition and EndPosition, and a gate whose two triggers arm one another. The
// plate tests call openPlate first, because the helpers look objects up by the names it places.
// Crates are moved by setting their positions, and the outcome is read after the simulation has
// run on.
class PlatesAndGatesTest : public LevelTest {
 protected:
  void openPlate() {
    playLevel(R"({"name": "Plate", "template": "level/plate", "components": {"CuaDaDeDaDe": {"cua": "/PlateDoor"}}},
      {"name": "PlateDoor", "template": "level/plate_door", "position": [8, 0]},
      {"name": "Crate1", "template": "level/crate", "position": [-15, 1]})");
  }
  Vec2 doorAt() { return object("PlateDoor").position().xy(); }
  CuaDaDeCua& door() { return component<CuaDaDeCua>("PlateDoor"); }
  void putOnPlate(const std::string& crate) { object(crate).setPosition({0, 1, 0}); }
  void takeAway(const std::string& crate) { object(crate).setPosition({-30, 1, 0}); }
};

TEST_F(PlatesAndGatesTest, ACrateHoldsThePlateDoorOpenAndTheHeroDoesNot) {
  openPlate();
  standHero({0, 0});
  runSeconds(1);
  // OnTheMove is already true while the door rests at its start, so the door's position has to
  // tell whether it opened.
  EXPECT_TRUE(door().OnTheMove);
  EXPECT_EQ(doorAt(), door().StartPosition.xy());

  // The hero is taken off the plate first, so that what follows can be put down to the crate.
  placeHero({-8, 10});
  putOnPlate("Crate1");
  runSeconds(0.1);
  EXPECT_EQ(component<SpriteView>("Plate/Button").sprite, component<CuaDaDeDaDe>("Plate").thap);
  ASSERT_TRUE(runUntil([&] { return doorAt() == door().EndPosition.xy(); }, 2));
  takeAway("Crate1");
  ASSERT_TRUE(runUntil([&] { return doorAt() == door().StartPosition.xy(); }, 2));
  EXPECT_EQ(component<SpriteView>("Plate/Button").sprite, component<CuaDaDeDaDe>("Plate").cao);
}

TEST_F(PlatesAndGatesTest, ThePlateKeepsNoCount) {
  openPlate();
  Object& first = copyObject(object("Crate1"), {-0.5f, 0.25f, 0});
  Object& second = copyObject(object("Crate1"), {0.5f, 0.25f, 0});
  for (Object* stone : {&first, &second}) stone->setLocalScale({0.2f, 0.2f, 1});
  runSeconds(0.3);
  ASSERT_TRUE(component<CuaDaDeDaDe>("Plate").activeed);
  first.setPosition({-30, 1, 0});
  runSeconds(0.1);
  // The second stone must still lie on the plate, or the release checked next could be due to its
  // leaving as well.
  ASSERT_THAT(second.position(), IsNear(Vec3{0.5f, 0.2f, 0}, 0.1));
  EXPECT_FALSE(component<CuaDaDeDaDe>("Plate").activeed) << "the first to leave releases it";
  EXPECT_TRUE(door().OnTheMove);
}

TEST_F(PlatesAndGatesTest, TheGateOpensAsHeComesAndShutsBehindHim) {
  playLevel(R"({"name": "AutoGate", "template": "level/auto_gate"})");
  Shape& gate = *object("AutoGate/Gate").get<Shape>();
  Shape& opener = *object("AutoGate/OpenTrigger").get<Shape>();
  Shape& closer = *object("AutoGate/CloseTrigger").get<Shape>();
  const float delay = component<DoorAuto>("AutoGate/OpenTrigger").DelayAction;
  EXPECT_FALSE(closer.enabled());

  standHero({-6, 0});
  // The opener goes off at once while the gate waits out DelayAction; the closer is armed when the
  // gate has opened.
  EXPECT_FALSE(opener.enabled());
  EXPECT_TRUE(gate.enabled()) << "not before its delay";
  runSeconds(delay);
  EXPECT_FALSE(gate.enabled());
  EXPECT_TRUE(closer.enabled());

  standHero({3, 0});
  EXPECT_FALSE(closer.enabled());
  runSeconds(delay);
  EXPECT_TRUE(gate.enabled());
  EXPECT_TRUE(opener.enabled()) << "re-armed";
  EXPECT_EQ(object("AutoGate/Gate").get<AnimationMachine>()->stateName(), "Closing");
}

}  // namespace
}  // namespace game
