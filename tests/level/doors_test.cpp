// Doors opened with the action button, key doors and keys.
#include "core/effect_controller.h"
#include "level/cua_key_new.h"
#include "level/door.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Most tests load a single door, put a key count straight into the hub and stand the hero at x -1,
// where the door binds to him. Those that send ActiveNow drive the door directly, while those that
// tap S go through the hub and so check its buttons too. The door has two shapes to keep apart:
// the one on its own object is the trigger, and coll is what bars the way.
class DoorsTest : public LevelTest {
 protected:
  // A door at x 0, and the hero standing in its trigger with `keys` keys.
  void standAtDoor(const std::string& door, int keys) {
    playLevel(R"({"name": "Door", "template": ")" + door + R"("})");
    hub().key = keys;
    standHero({-1, 0});
  }
  // Looks the door up on each call, so after another playLevel it gives the new level's door. A
  // reference kept from before would belong to the old level.
  Door& door() { return component<Door>("Door"); }
  bool blocks() { return door().coll->enabled(); }
};

TEST_F(DoorsTest, ALockNeedsAKeyAndAnyKeyOpensAnyLock) {
  // KoKhoa opens with 0 keys. The other locks ask only for a count above 0, whatever their kind:
  // KhoaXanh refuses at 0 and opens at 1, and KhoaVang at -1 shows that a negative count is not
  // taken for a key.
  const struct {
    std::string lock;
    int keys;
    bool opens;
  } cases[] = {{"KoKhoa", 0, true},   {"KhoaXanh", 0, false}, {"KhoaXanh", 1, true},
               {"KhoaDo", 1, true},   {"KhoaTim", 2, true},   {"KhoaVang", 1, true},
               {"KhoaVang", -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock + " with " + std::to_string(c.keys));
    playLevel(R"({"name": "Door", "template": "level/door", "components": {"Door": {"loaiKhoa": ")" + c.lock +
              R"("}}})");
    hub().key = c.keys;
    standHero({-1, 0});
    ASSERT_TRUE(door().activeed);
    object("Door").send("ActiveNow");
    EXPECT_EQ(door().opened, c.opens);
    EXPECT_EQ(door().activeed, true) << "a refused door stays bound";
    // opened is set at the press, but the shape that bars the way is given Delay to go, so it is
    // read 0.05 s after that.
    runSeconds(door().Delay + 0.05);
    EXPECT_EQ(blocks(), !c.opens);
  }
}

TEST_F(DoorsTest, ARefusedDoorOpensAtTheNextPressOnceAKeyIsThere) {
  standAtDoor("level/locked_door", 0);
  object("Door").send("ActiveNow");
  // A second refusal in a row must leave the door as it was. The third press then works with the
  // hero still in the trigger, without his stepping out and in again.
  object("Door").send("ActiveNow");
  EXPECT_FALSE(door().opened);
  hub().key = 1;
  object("Door").send("ActiveNow");
  EXPECT_TRUE(door().opened);
  // The state machine takes up its new state when a frame runs, so the name is read one frame
  // after the press.
  runFrames(1);
  EXPECT_EQ(component<AnimationMachine>("Door").stateName(), "Opening");
}

TEST_F(DoorsTest, AOneUseDoorLetsGoOfItsTriggerAndStaysOpenForGood) {
  standAtDoor("level/door", 0);
  object("Door").send("ActiveNow");
  EXPECT_FALSE(object("Door").get<Shape>()->enabled());
  runSeconds(door().delayBung + 0.05);
  EXPECT_NE(findByName("Puff"), nullptr) << "the lock bursts";
  runSeconds(door().Delay);
  ASSERT_FALSE(blocks());
  // An opened door has to switch coll off again on the next frame, not just once at the opening.
  // Otherwise whatever turns shapes back on would close the way behind an open door.
  door().coll->setEnabled(true);  // As streaming would.
  runFrames(1);
  EXPECT_FALSE(blocks());
  placeHero({5, kStandingY});
  runFrames(3);
  EXPECT_TRUE(door().activeed) << "the exit of an opened one-use door changes nothing";
}

TEST_F(DoorsTest, AManyUseDoorOpensAtEachPressAndLetsGoWhenHeLeaves) {
  playLevel(R"({"name": "Door", "template": "level/door", "components": {"Door": {"loaiCua": "DungNhieuLan"}}})");
  standHero({-1, 0});
  object("Door").send("ActiveNow");
  EXPECT_TRUE(object("Door").get<Shape>()->enabled());
  runFrames(2);
  // Pressed while the door is already open: the press must neither shut it nor unbind it. Its
  // trigger stays enabled, which is why his leaving can still clear activeed below.
  object("Door").send("ActiveNow");
  EXPECT_TRUE(door().opened);
  EXPECT_TRUE(door().activeed);
  placeHero({6, kStandingY});
  runFrames(3);
  EXPECT_FALSE(door().activeed);
}

TEST_F(DoorsTest, LeavingBeforeOpeningUnbindsOnlyWhatIsBoundToThisDoor) {
  standAtDoor("level/door", 0);
  Object& elsewhere = createObject("OtherGadget");
  // The button is handed to another object while he still stands in this door's trigger. On his
  // exit the door has to compare targetActive with itself before clearing anything, or it would
  // take the button away from the other gadget.
  hub().targetActive = elsewhere;
  hub().acting = true;
  placeHero({-8, kStandingY});
  runFrames(3);
  EXPECT_FALSE(door().activeed);
  EXPECT_TRUE(hub().acting) << "the button belongs to another gadget";
  EXPECT_EQ(hub().targetActive, Ref<Object>(elsewhere));
}

// Through the hub's own buttons: the attack button stands in for the action button at a door.
TEST_F(DoorsTest, TheAttackButtonRefusesALockedDoorUntilAKeyIsPickedUpAndTheIconGoesWithTheLastKey) {
  playLevel(R"({"name": "Door", "template": "level/locked_door"},
    {"name": "Key", "template": "level/key", "position": [-8, 1]})");
  Object& keyIcon = hub().KeyUi->object();
  const Speaker& keySound = *hub().AudioSource_Key;
  standHero({-1, 0});
  ASSERT_TRUE(hub().acting);
  EXPECT_TRUE(hub().buttonAction->switchedOn());
  EXPECT_FALSE(hub().buttonActack->switchedOn());
  EXPECT_EQ(hub().targetActive, Ref<Object>(object("Door")));

  tapKey(Key::S);
  runFrames(2);
  EXPECT_FALSE(door().opened);
  // Counted before he has picked up a key, so a pickup sound cannot be mixed into this one play.
  EXPECT_EQ(keySound.timesPlayed, 1) << "the refusal sounds";
  EXPECT_TRUE(hub().acting) << "a refused door keeps the button";
  EXPECT_TRUE(hub().buttonAction->switchedOn());
  EXPECT_EQ(hub().targetActive, Ref<Object>(object("Door")));

  // One move does two things: it takes him out of the door's trigger, which gives the attack
  // button back, and onto the key at x -8.
  standHero({-8, 0});
  EXPECT_EQ(hub().key, 1);
  EXPECT_TRUE(keyIcon.active());
  EXPECT_FALSE(hub().acting) << "away from the door the attack button is back";
  EXPECT_TRUE(hub().buttonActack->switchedOn());

  standHero({-1, 0});
  ASSERT_TRUE(hub().acting);
  tapKey(Key::S);
  runFrames(2);
  EXPECT_TRUE(door().opened);
  EXPECT_EQ(hub().key, 0);
  EXPECT_FALSE(keyIcon.active()) << "the icon goes with the last key";
  EXPECT_FALSE(hub().acting) << "a one-use door gives the button back as it opens";
  EXPECT_TRUE(hub().buttonActack->switchedOn());
  EXPECT_FALSE(hub().buttonAction->switchedOn());
  runSeconds(door().Delay + 0.05);
  EXPECT_FALSE(blocks());
}

TEST_F(DoorsTest, TheKeyIconStaysWhileKeysAreLeftAndAKeyDoorShowsTheKeyButton) {
  playLevel(R"({"name": "Door", "template": "level/key_door"})");
  // Two keys, so that the opening takes the count from 2 to 1. With a single key it would reach 0
  // and the icon would go.
  hub().AnKey();
  hub().AnKey();
  standHero({-1, 0});
  EXPECT_TRUE(hub().buttonActionKey->switchedOn());
  EXPECT_FALSE(hub().buttonAction->switchedOn());
  tapKey(Key::S);
  runFrames(2);
  EXPECT_TRUE(component<CuaKeyNew>("Door").opened);
  EXPECT_EQ(hub().key, 1);
  EXPECT_TRUE(hub().KeyUi->object().active()) << "one key is left";
  EXPECT_FALSE(hub().buttonActionKey->switchedOn());
  EXPECT_TRUE(hub().buttonActack->switchedOn());
}

// Two doors whose triggers are closer than the hero is wide: leaving the first after entering the
// second leaves the button with the second, and the attack button opens that one.
TEST_F(DoorsTest, LeavingOneOfTwoTouchingDoorsKeepsTheButtonOnTheOther) {
  // The doors are 3.5 apart. At x -2.1 he is in Far's trigger and not yet in Door's, which the two
  // asserts below make sure of.
  playLevel(R"({"name": "Far", "template": "level/door", "position": [-3, 0]},
    {"name": "Door", "template": "level/door", "position": [0.5, 0]})");
  standHero({-2.1f, 0});
  ASSERT_EQ(hub().targetActive, Ref<Object>(object("Far")));
  ASSERT_FALSE(door().activeed);
  // He walks instead of being placed, so that he passes through the stretch where he touches both
  // triggers. A jump could leave the first before entering the second and miss the case.
  keyDown(Key::Right);
  ASSERT_TRUE(runUntil([&] { return !component<Door>("Far").activeed; }, 2));
  keyUp(Key::Right);
  runFrames(2);
  EXPECT_TRUE(door().activeed);
  EXPECT_TRUE(hub().acting);
  EXPECT_TRUE(hub().buttonAction->switchedOn());
  EXPECT_EQ(hub().targetActive, Ref<Object>(object("Door")));
  tapKey(Key::S);
  runFrames(2);
  EXPECT_TRUE(door().opened);
  EXPECT_FALSE(component<Door>("Far").opened);
}

TEST_F(DoorsTest, AKeyDoorSpendsAKeyAndRisesOutOfTheWay) {
  // Both runs wait the same 1.6 s, so the refused door is shown to be still shut at a time when
  // the opened one has finished rising.
  for (const auto& [keys, opens] : {std::pair{0, false}, {1, true}}) {
    playLevel(R"({"name": "Door", "template": "level/key_door"})");
    hub().key = keys;
    standHero({-1, 0});
    CuaKeyNew& door = component<CuaKeyNew>("Door");
    ASSERT_TRUE(door.activeed);
    object("Door").send("ActiveNow");
    EXPECT_EQ(door.opened, opens);
    runSeconds(1.6);
    EXPECT_EQ(object("Door/Panel").get<Shape>()->enabled(), !opens);
    EXPECT_EQ(door.Anim->stateName(), opens ? "Up" : "Shut");
  }
}

TEST_F(DoorsTest, AKeyIsTakenOnceWithAFlash) {
  playLevel(R"({"name": "Key", "template": "level/key", "position": [0, 1]})");
  // The Ref turns false once its object is gone, which is how the pickup is checked. The position
  // is copied now because it cannot be read afterwards.
  const Ref<Object> key = object("Key");
  const Vec3 at = key->position();
  standHero({0, 0});
  EXPECT_FALSE(key);
  EXPECT_THAT(EffectController::Instance()->LightParticle->object().position(), IsNear(at, 0.5));
}

}  // namespace
}  // namespace game
