// What contact and trigger handlers hear, and what they may do.
#include "platform/box2d/twins.h"
#include "platform/describe.h"
#include "tests/platform/physics_test.h"

namespace platform {

// Outside the unnamed namespace, unlike the components below, as Feeler is shared: the body tests
// put it into their scenes too.
COMPONENT(Feeler) {}

namespace {

using ContactTest = PhysicsTest;

// Hears only the stays of what it meets.
struct StayCounter : Component {
  int stays = 0;
  void onContactStay(const Contact&) override { ++stays; }
  void onTriggerStay(Shape&) override { ++stays; }
};

// Hears what it meets begin, and none of the stays.
struct Greeter : Component {
  std::string heard;
  void onContactBegin(const Contact& contact) override { heard += '+' + contact.object().name(); }
  void onTriggerEnter(Shape& other) override { heard += '(' + other.object().name(); }
};

// Hears what it overlaps begin and end, and none of the stays.
struct Watcher : Component {
  // Written without spaces, so an exit followed by an entry reads "floor)(floor", where a Feeler
  // would put a space between them.
  std::string heard;
  void onTriggerEnter(Shape& other) override { heard += '(' + other.object().name(); }
  void onTriggerExit(Shape& other) override { heard += other.object().name() + ')'; }
};

COMPONENT(StayCounter) {}
COMPONENT(Greeter) {}
COMPONENT(Watcher) {}

TEST_F(ContactTest, EachSideGetsItsOwnNormalAndAStayEveryStepEvenAsleep) {
  openOnFloor(
      R"({"name": "crate", "position": [0, 2.3], "components": {"Body": {}, "BoxShape": {}, "Feeler": {}}})");
  Feeler &crate = feeler("crate"), &floor = feeler("floor");
  // Starts away from zero, so that the zero expected below proves that the handler ran. By then
  // the step has been solved: the handler sees the crate stopped, and the speed of the hit is
  // found in impact.
  Vec2 velocityInHandler{1, 1};
  crate.whenMet = [&](Shape&) { velocityInHandler = body("crate").velocity(); };
  ASSERT_TRUE(runUntil([&] { return !crate.heard.empty(); }));
  // The crate falls 1.8 before it rests at 0.5, which gives the square root of 2 * 10 * 1.8, or 6.
  // The impact points away from the other side, so the floor gets the same with the opposite sign.
  EXPECT_THAT(crate.impact, IsNear(Vec2{0, 6}, 0.3));
  EXPECT_EQ(floor.impact, -crate.impact);
  EXPECT_THAT(velocityInHandler, IsNear(Vec2{}, 1e-3));

  // These 4 s take the crate well into sleep, and still there is one stay per step. The step of
  // the begin counts as no stay, or there would be 201.
  runFrames(200);
  for (const auto& [side, normal] : {std::pair{&crate, Vec2{0, 1}}, {&floor, Vec2{0, -1}}}) {
    EXPECT_EQ(side->stays, 200);
    ASSERT_EQ(side->points.size(), 2u);
    for (const ContactPoint& point : side->points) {
      EXPECT_THAT(point.normal, IsNear(normal, 1e-3));
      // Two points, at the crate's lower corners: copysign picks -0.5 or 0.5 by the side on which
      // the point lies, so their order does not matter.
      EXPECT_THAT(point.position, IsNear(Vec2{std::copysign(0.5f, point.position.x), 0}, 0.02));
    }
  }
  EXPECT_EQ(crate.take(), "+floor");
  EXPECT_EQ(floor.take(), "+crate");
}

// Contacts that nobody hears are not followed, so one who starts listening hears the pair begin.
TEST_F(ContactTest, AListenerAddedToATouchingPairHearsItBeginStayAndEnd) {
  openObjects(R"({"name": "floor", "position": [0, -0.5], "components": {"BoxShape": {"size": [40, 1]}}},
      {"name": "crate", "position": [0, 0.5], "components": {"Body": {}},
       "children": [{"name": "box", "components": {"BoxShape": {}}}]})");
  runSeconds(2);
  // The pair has touched for a while with nobody listening. The first of the next 10 steps brings
  // the begin, which leaves 9 stays. The listener sits on the body's object, while the shape
  // belongs to its child.
  Feeler& feeler = object("crate").add<Feeler>();
  runFrames(10);
  EXPECT_EQ(feeler.take(), "+floor");
  EXPECT_EQ(feeler.stays, 9);
  object("crate").moveBy({0, 5, 0});
  runFrames(1);
  EXPECT_EQ(feeler.take(), "-floor");
}

TEST_F(ContactTest, EveryWayOfPartingIsHeardOnceWhetherDoneInAHandlerOrLater) {
  struct Parting {
    const char* name;
    std::function<void()> part;
    // False where the parting switches off or destroys the crate's own object, whose components
    // then hear no end; the floor and the zone still do.
    bool crateHears;
  };
  const Parting partings[] = {{"jump",
                               [&] {
                                 body("crate").push({0, 900});
                               },
                               true},
                              {"teleport",
                               [&] {
                                 object("crate").setPosition({0, 50, 0});
                               },
                               true},
                              {"layer", [&] { object("crate").setLayer(25); }, true},
                              {"ignore",
                               [&] {
                                 ignoreCollisions(shape("floor"), shape("crate")),
                                     ignoreCollisions(shape("crate"), shape("zone"));
                               },
                               true},
                              {"disable shape", [&] { shape("crate").setEnabled(false); }, true},
                              {"remove shape", [&] { shape("crate").removeFromObject(); }, true},
                              {"disable body", [&] { body("crate").setEnabled(false); }, true},
                              {"deactivate", [&] { object("crate").setActive(false); }, false},
                              {"destroy", [&] { object("crate").destroy(); }, false}};
  for (const Parting& parting : partings)
    for (const bool inHandler : {false, true}) {
      SCOPED_TRACE(joinText(parting.name, inHandler ? " in a handler" : ""));
      openOnFloor(joinText(kCrate, R"(, {"name": "zone", "layer": 9, "position": [0, 1],
          "components": {"BoxShape": {"trigger": true}, "Feeler": {}}})"));
      // Held by Ref since some partings destroy the crate; the Ref is then empty, and what the
      // crate heard counts as nothing.
      const Ref<Feeler> crate = feeler("crate");
      // In this frame the crate enters the zone. The handler is set after it, so that it runs when
      // the crate meets the floor, and both pairs exist by the time they are parted.
      runFrames(1);
      if (inHandler) crate->whenMet = [&](Shape&) { parting.part(); };
      // The crate needs under 10 frames to reach the floor and part there. Otherwise 150 frames
      // let it come to rest and fall asleep, so that a sleeping pair is parted.
      runFrames(inHandler ? 10 : 150);
      if (!inHandler) parting.part();
      runFrames(15);
      // One begin and one end, although the handler parts the pair while its begin is still being
      // told.
      EXPECT_EQ(feeler("floor").take(), "+crate -crate");
      EXPECT_THAT(feeler("zone").take(), "(crate crate)");
      const std::string heard = crate ? crate->take() : "";
      EXPECT_EQ(heard.find("-floor") != heard.npos, parting.crateHears) << heard;
      EXPECT_EQ(heard.find("zone)") != heard.npos, parting.crateHears) << heard;
    }
}

TEST_F(ContactTest, ChangesThatKeepTheShapesTouchingAreNotHeard) {
  openOnFloor(kCrate);
  runSeconds(3);
  // Drops the stays of the landing, so that the total below counts just the frames after the
  // changes.
  feeler("crate").stays = 0;
  const std::function<void()> changes[] = {
      [&] { object("crate").setLayer(22); },
      [&] {
        component<BoxShape>("crate").setSize({2, 1});
      },
      [&] {
        object("crate").setLocalScale({-1, 1, 1});
      },
      [&] {
        component<BoxShape>("floor").setSize({30, 1});
      },
      [&] {
        object("floor").moveBy({1, 0, 0});
      },
      [&] { body("crate").setKind(Body::Kind::Kinematic), body("crate").setKind(Body::Kind::Dynamic); }};
  for (const auto& change : changes) {
    change();
    runFrames(50);
  }
  EXPECT_EQ(feeler("crate").take(), "+floor");
  // One stay in each of the 50 frames after each of the changes: none of them may cost a single
  // step of contact, even where a shape is resized or its body changes kind twice.
  EXPECT_EQ(feeler("crate").stays, 50 * std::ssize(changes));
}

TEST_F(ContactTest, LayersThatNeverMeetPassThroughUntilTheLayerChanges) {
  openOnFloor(kCrate);
  object("crate").setLayer(25);
  runFrames(10);
  // Resting height is 0.5, so anything below 0.4 means that the crate is sinking into the floor.
  EXPECT_LT(at("crate").y, 0.4);
  EXPECT_EQ(feeler("crate").take(), "");
  // The crate is inside the floor by now. The change of layer has to be noticed for shapes that
  // already overlap, and the contact then pushes the crate out to its resting height.
  object("crate").setLayer(24);
  runSeconds(1);
  EXPECT_NEAR(at("crate").y, 0.5, 0.03);
  EXPECT_EQ(feeler("crate").take(), "+floor");
}

TEST_F(ContactTest, ATouchThatIsOverWithinOneStepIsStillHeard) {
  openOnFloor(R"({"name": "wall", "position": [1.5, 5], "components": {"BoxShape": {"size": [1, 10]}}},
      {"name": "ball", "position": [0.2, 0.3], "components": {"Body": {}, "Feeler": {},
          "CircleShape": {"radius": 0.1, "bounce": 1, "friction": 0}}})");
  // One step covers 1 in each direction. The ball, 0.1 in radius, reaches the floor after 0.2 and
  // the wall after 0.7, so it touches and leaves both within a single step. The begins come first,
  // then the ends.
  body("ball").setVelocity({50, -50});
  runFrames(3);
  EXPECT_EQ(feeler("ball").take(), "+floor +wall -floor -wall");
}

TEST_F(ContactTest, TriggersNoticeEveryKindOfShapeAtEveryStep) {
  // The first kind has no Body at all. Taken for both sides, with the visitor solid and as a
  // trigger, this makes 4 * 4 * 2 = 32 scenes, among them pairs in which neither side can move by
  // itself.
  const std::string kinds[] = {"", R"("Body": {"kind": "Static"},)", R"("Body": {"kind": "Kinematic"},)",
                               R"("Body": {"gravityScale": 0},)"};
  for (const std::string& zoneKind : kinds)
    for (const std::string& visitorKind : kinds)
      for (const char* trigger : {"false", "true"}) {
        SCOPED_TRACE(zoneKind + " and " + visitorKind + trigger);
        openObjects(joinText(R"({"name": "visitor", "components": {)", visitorKind,
                             R"("Feeler": {}, "BoxShape": {"trigger": )", trigger, "}}},",
                             R"({"name": "zone", "position": [0.9, 0.9], "components": {)", zoneKind,
                             R"("Feeler": {}, "CircleShape": {"trigger": true}}})"));
        runSeconds(2);  // Long enough to fall asleep.
        // At (0.9, 0.9) the zone's centre is 0.57 from the box's corner, so the shapes stay apart
        // although their bounding boxes overlap. At (0.9, 0) the side is 0.4 away and they meet.
        EXPECT_EQ(feeler("zone").take(), "");
        object("zone").setPosition({0.9f, 0, 0});
        runFrames(100);
        object("visitor").moveBy({-1, 0, 0});
        runFrames(2);
        EXPECT_EQ(feeler("zone").take(), "(visitor visitor)");
        EXPECT_EQ(feeler("visitor").take(), "(zone zone)");
        // Of the 100 frames of overlap the first is the begin, so 99 are stays; the step in which
        // they part adds none.
        EXPECT_EQ(feeler("zone").stays, 99);
      }
}

TEST_F(ContactTest, ABodysObjectHearsForTheShapesBelowItWhichNeverMeetEachOther) {
  openOnFloor(
      R"({"name": "walker", "position": [0, 0.6], "components": {"Body": {}, "Feeler": {}}, "children": [
      {"name": "feet", "components": {"BoxShape": {}, "Feeler": {}}},
      {"name": "eyes", "components": {"CircleShape": {"trigger": true, "radius": 2}}}]})");
  runSeconds(1);
  // The feet hear for their own shape alone, while the walker, which has the Body, hears for both
  // shapes below it. The eyes surround the feet, but as shapes of one body they are not told of
  // each other.
  EXPECT_EQ(feeler("walker/feet").take(), "+floor");
  EXPECT_EQ(feeler("walker").take(), "(floor +floor");
  object("walker/eyes").destroy();
  runFrames(1);
  EXPECT_EQ(feeler("walker").take(), "floor)");
  // The floor is told of the object that holds the shape, so it hears "eyes" and "feet", not
  // "walker".
  EXPECT_EQ(feeler("floor").take(), "(eyes +feet eyes)");
}

TEST_F(ContactTest, ACoinThatDestroysItselfIsStillHeardButCollectedOnce) {
  openObjects(R"({"name": "coin", "components": {"CircleShape": {"trigger": true}, "Feeler": {}}},
      {"name": "hero", "components": {"Body": {}, "BoxShape": {}, "CircleShape": {}, "Feeler": {}}})");
  int collected = 0;
  feeler("coin").whenMet = [&](Shape&) {
    ++collected;
    object("coin").destroy();
  };
  // One frame of 0.1 s holds five steps, and the hero has two shapes in the coin's place: plenty
  // of chances to collect it again, which the destruction in the first handler must rule out. The
  // hero still hears both the begin and the end.
  engine.runFrame(0.1);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(feeler("hero").take(), "(coin coin)");
}

// Box2D orders a new contact's two shapes, and the pairs it finds, by where their proxies stand in its
// tree: a floor rebuilt after a cycle would have new ones, and the game would drift by rounding.
TEST_F(ContactTest, AStreamedOutFloorStillHoldsWhatLiesOnItButNoSearchOrHandlerMeetsItAndItComesBackAsItWas) {
  openOnFloor(kCrate);
  runSeconds(1);
  EXPECT_EQ(feeler("crate").take(), "+floor");
  EXPECT_EQ(feeler("floor").take(), "+crate");
  // Kept to compare identities later: the same body and fixture must be there after the cycle, not
  // new ones of the same form.
  const b2Body* held = box2d::ShapeTwin::of(shape("floor")).holder();
  const b2Fixture* fixture = held->GetFixtureList();
  const Vec2 resting = at("crate");
  shape("floor").setStreamedOut(true);
  runSeconds(1);
  EXPECT_EQ(feeler("crate").take(), "-floor");
  EXPECT_EQ(feeler("floor").take(), "-crate");
  // Compared exactly, not nearly: the streamed-out floor still bears the crate, while to handlers
  // it has parted and to searches it is gone.
  EXPECT_EQ(at("crate"), resting) << "it did not fall through";
  EXPECT_EQ(namesOf(shapesInBox({0, -0.5f}, {4, 0.5f})), "");
  EXPECT_FALSE(castRay({3, 2}, {0, -1}, 5));
  // The floor is in searches again, and the pair begins anew for the crate although neither of the
  // two has moved.
  shape("floor").setStreamedOut(false);
  runFrames(1);
  EXPECT_EQ(feeler("crate").take(), "+floor");
  EXPECT_EQ(namesOf(shapesInBox({0, -0.5f}, {4, 0.5f})), "floor");
  EXPECT_EQ(box2d::ShapeTwin::of(shape("floor")).holder(), held);
  EXPECT_EQ(held->GetFixtureList(), fixture);
  shape("floor").setStreamedOut(true);
  object("floor").destroy();
  runSeconds(0.5);
  EXPECT_LT(at("crate").y, resting.y) << "a floor destroyed while streamed out leaves Box2D";
}

TEST_F(ContactTest, AFloorThatTheGameSwitchesOffWhileItIsStreamedOutLeavesAtOnce) {
  for (const char* how : {"disabled", "hidden"}) {
    SCOPED_TRACE(how);
    openOnFloor(kCrate);
    runSeconds(1);
    const Vec2 resting = at("crate");
    shape("floor").setStreamedOut(true);
    runSeconds(0.5);
    EXPECT_EQ(at("crate"), resting);
    // Compares the text; two plain character pointers would be compared by address.
    if (how == std::string("disabled"))
      shape("floor").setEnabled(false);
    else
      object("floor").setActive(false);
    runSeconds(0.5);
    // Switched off by the game, the floor stops bearing the crate even though it was already
    // streamed out. Half a second of falling covers more than 1.
    EXPECT_LT(at("crate").y, resting.y - 0.5f);
    // Streaming back in must not switch on what the game has switched off meanwhile.
    shape("floor").setStreamedOut(false);
    runFrames(1);
    EXPECT_FALSE(shape("floor").isOn());
    EXPECT_EQ(namesOf(shapesInBox({3, -0.5f}, {4, 0.5f})), "");
  }
}

TEST_F(ContactTest, AFloorChangedAndStreamedOutInOneFrameComesBackChanged) {
  openOnFloor(kCrate);
  runSeconds(1);
  // No step runs between these changes and the streaming out, so they are still to be passed on to
  // the simulation when the floor leaves, and must not be lost.
  component<BoxShape>("floor").setSize({4, 1});
  object("floor").moveBy({0, -1, 0});
  shape("floor").setStreamedOut(true);
  runFrames(1);
  shape("floor").setStreamedOut(false);
  runSeconds(1);
  EXPECT_EQ(namesOf(shapesInBox({0, -1.5f}, {3, 0.5f})), "floor");
  EXPECT_EQ(namesOf(shapesInBox({10, -1.5f}, {3, 0.5f})), "") << "it is 4 wide now";
  // The floor's top went from 0 to -1, so a crate with a half height of 0.5 rests at -0.5.
  EXPECT_THAT(at("crate").y, testing::FloatNear(-0.5f, 0.05f)) << "it stands on the floor where it went";
}

TEST_F(ContactTest, AShapeSwitchedOffAndOnBetweenStepsEntersAnew) {
  openOnFloor(R"({"name": "blade", "components": {"BoxShape": {"trigger": true}}})");
  runFrames(1);
  shape("blade").setEnabled(false);
  shape("blade").setEnabled(true);
  runFrames(1);
  // At both steps the blade was on and in the same place, so comparing the steps would show no
  // change; the switching in between still has to be told as an exit and a new entry.
  EXPECT_EQ(feeler("floor").take(), "(blade blade) (blade");
}

// Stays go to the components that handle them wherever they are, whatever the other side hears.
TEST_F(ContactTest, AStayReachesEveryComponentThatHandlesStaysAndOnlyThose) {
  struct Case {
    const char* name;
    const char* touching;  // What meets the floor.
    const char* greeted;   // What the floor hears begin.
  };
  const Case cases[] = {
      {"a crate", R"({"name": "toucher", "position": [0, 0.5], "components": {"Body": {}, "BoxShape": {}}})",
       "+toucher"},
      {"a crate's child shape", R"({"name": "toucher", "position": [0, 0.5], "components": {"Body": {}},
          "children": [{"name": "box", "components": {"BoxShape": {}}}]})",
       "+box"},
      {"a zone", R"({"name": "toucher", "components": {"CircleShape": {"trigger": true}}})", "(toucher"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    openObjects(joinText(
        R"({"name": "floor", "position": [0, -0.5], "components": {"BoxShape": {"size": [40, 1]}}},)",
        test.touching));
    runSeconds(1);
    Greeter& greeter = object("floor").add<Greeter>();
    // One frame for the greeter to hear the begin, so that the pair is being followed before a
    // stay handler comes.
    runFrames(1);
    StayCounter& counter = object("toucher").add<StayCounter>();
    runFrames(10);
    // All 10 frames are stays, none a begin, as the pair was already followed for the greeter. Had
    // nobody listened before, the first frame would have been the begin.
    EXPECT_EQ(counter.stays, 10);
    EXPECT_EQ(greeter.heard, test.greeted);
    // The floor's new handler starts counting at 5 without disturbing the other side, which goes
    // on from 10 to 15; the greeter's begin is not repeated.
    object("floor").add<StayCounter>();
    runFrames(5);
    EXPECT_EQ(component<StayCounter>("floor").stays, 5);
    EXPECT_EQ(counter.stays, 15);
  }
}

// A coin lying on the floor, whose sides hear no stays: whichever way the two part, the coin hears it
// end in the next step, and a stay handler added later hears every stay from its first step on. A bell
// that entered the world after them, unless left out, hears the floor's stays.
class QuietOverlapTest : public ContactTest {
 protected:
  // The coin reaches 0.05 below the floor's top, which is the whole overlap. What is passed as
  // more comes before the floor, so that it enters the world first, and has to end with a comma.
  void openCoinOnFloor(const std::string& more = "", bool bell = true) {
    openObjects(joinText(more, R"({"name": "floor", "layer": 9, "position": [0, -0.5],
        "components": {"BoxShape": {"size": [40, 1]}, "Watcher": {}}},
        {"name": "coin", "position": [0, 0.2], "components": {"CircleShape": {"trigger": true, "radius": 0.25},
        "Watcher": {}}},
        {"name": "cart", "position": [10, 5], "components": {"Body": {"kind": "Kinematic"}}})",
                         bell ? R"(, {"name": "bell", "position": [-10, 0],
        "components": {"CircleShape": {"trigger": true}, "Feeler": {}}})"
                              : ""));
    runFrames(5);
    // Confirms for each scene that the overlap has begun, and that the begin was told once in
    // those 5 frames.
    EXPECT_EQ(component<Watcher>("coin").heard, "(floor");
  }
};

TEST_F(QuietOverlapTest, EveryWayOfPartingIsHeard) {
  struct Parting {
    const char* name;
    std::function<void()> part;
    const char* heard;  // By the coin, after its begin.
  };
  const Parting partings[] = {
      {"nothing", [] {}, ""},
      {"the floor destroyed", [&] { object("floor").destroy(); }, "floor)"},
      {"the floor switched off", [&] { shape("floor").setEnabled(false); }, "floor)"},
      {"the floor hidden", [&] { object("floor").setActive(false); }, "floor)"},
      {"the floor streamed out", [&] { shape("floor").setStreamedOut(true); }, "floor)"},
      {"the coin moved away",
       [&] {
         object("coin").moveBy({0, 5, 0});
       },
       "floor)"},
      {"the coin moved along",
       [&] {
         object("coin").moveBy({1, 0, 0});
       },
       ""},
      {"the coin made solid", [&] { shape("coin").setTrigger(false); }, "floor)"},
      {"the coin put on a body", [&] { object("coin").setParent(object("cart")); }, "floor)(floor"},
  };
  for (const Parting& parting : partings) {
    SCOPED_TRACE(parting.name);
    openCoinOnFloor();
    // A second in which nothing changes, so that the parting meets a pair that has long been
    // quiet.
    runSeconds(1);
    Watcher& coin = component<Watcher>("coin");
    coin.heard.clear();
    parting.part();
    runFrames(1);
    EXPECT_EQ(coin.heard, parting.heard);
    // The extra frames show that the end is not told late, nor a second time.
    runFrames(5);
    EXPECT_EQ(coin.heard, parting.heard);
  }
}

TEST_F(QuietOverlapTest, AStayHandlerAddedLaterHearsEveryStayFromItsFirstStep) {
  const std::pair<const char*, bool> cases[] = {
      {"", true}, {"zone", true}, {"ledge", true}, {"ledge", false}};
  for (const auto& [by, bell] : cases) {
    SCOPED_TRACE(joinText(*by ? joinText("added by a handler of the ", by) : "added between steps",
                          bell ? "" : ", no bell"));
    // The zone and the ledge entered the world first, so what meets them is told before the coin's stay.
    openCoinOnFloor(R"({"name": "zone", "position": [0, 3], "components": {"BoxShape": {"trigger": true},
        "Feeler": {}}},
        {"name": "ledge", "position": [5, 3], "components": {"BoxShape": {}, "Feeler": {}}},
        {"name": "crate", "position": [0, 6], "components": {"Body": {}, "BoxShape": {"size": [0.5, 0.5]}}},
        {"name": "box", "position": [5, 6], "components": {"Body": {}, "BoxShape": {"size": [0.5, 0.5]}}},)",
                    bell);
    auto addCounter = [&] {
      // The handler may run again when something else meets the zone or the ledge; a second
      // counter would spoil the count.
      if (!object("coin").get<StayCounter>()) object("coin").add<StayCounter>();
    };
    if (*by)
      feeler(by).whenMet = [&](Shape&) { addCounter(); };
    else
      addCounter();
    // Added between steps, the counter is there already, and no frame is run. Otherwise this waits
    // for the crate to fall into the zone or the box onto the ledge.
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(object("coin").get<StayCounter>()); }));
    // Added by a handler, the counter comes in the middle of a step, before the coin's stay is
    // told, so it hears that very step. Five more frames then make 6, or 5 when it was added
    // between steps.
    EXPECT_EQ(component<StayCounter>("coin").stays, *by ? 1 : 0);
    runFrames(5);
    EXPECT_EQ(component<StayCounter>("coin").stays, *by ? 6 : 5);
    EXPECT_EQ(component<Watcher>("coin").heard, "(floor");
  }
}

// A shape that moves in every step looks again for what is near it only when something came, went or
// moved there; whatever happens to the zone in its way, it hears what it would have. A solid platform
// looks for triggers, a trigger for everything.
TEST_F(ContactTest, AShapeMovingEveryStepMeetsWhateverHappensInItsWay) {
  for (const bool zoneIsTrigger : {true, false}) {
    // One of the two is a trigger and the other solid, turned round in the second pass. Neither is
    // a dynamic body, so two solid ones would not meet.
    const std::string platform =
        joinText(R"({"name": "platform", "components": {"Body": {"kind": "Kinematic"},
        "BoxShape": {"size": [2, 0.5], "trigger": )",
                 zoneIsTrigger ? "false" : "true", R"(}, "Feeler": {}}})");
    const std::string zone = joinText(R"({"name": "zone", "position": [3, 0], "components": {
        "CircleShape": {"radius": 0.5, "trigger": )",
                                      zoneIsTrigger ? "true" : "false", R"(}, "Feeler": {}}})");
    // Makes the zone without a listener, which the cases add where they want it; the trigger flag
    // matches that of the zone in the scene text.
    auto makeZone = [&](const char* name, Vec2 at) -> Object& {
      Object& made = createObject(name);
      made.setPosition({at, 0});
      made.add<CircleShape>().setTrigger(zoneIsTrigger);
      return made;
    };
    auto nothing = [] {};
    struct Case {
      const char* name;
      bool zoneAtStart;
      std::function<void()> atHalfASecond, atOneSecond;
      const char* heard;  // By the platform, by the end.
    };
    // The platform's front is at x = 1 and moves at 2, so it reaches the zone's near side at 2.5
    // after 0.75 s; its back leaves the far side at 3.5 after 2.25 s. The first change thus comes
    // before they meet, and the second while they would overlap.
    const Case cases[] = {
        {"there from the start", true, nothing, nothing, "(zone zone)"},
        {"made on the way", false, nothing,
         [&] {
           makeZone("zone", {3, 0}).add<Feeler>();
         },
         "(zone zone)"},
        {"switched off and on before", true, [&] { shape("zone").setEnabled(false); },
         [&] { shape("zone").setEnabled(true); }, "(zone zone)"},
        {"switched off while met", true, nothing,
         [&] {
           // This second runs on to 1.25 s, well within the overlap, so the exit comes from the
           // switching off and not from the platform moving on.
           runSeconds(0.25);
           shape("zone").setEnabled(false);
         },
         "(zone zone)"},
        {"moved out of the way", true,
         [&] {
           object("zone").setPosition({3, 4, 0});
         },
         nothing, ""},
        {"moved into the way", true,
         [&] {
           object("zone").setPosition({3, 4, 0});
         },
         [&] {
           object("zone").setPosition({3, 0, 0});
         },
         "(zone zone)"},
        {"grown into the way", true, [&] { component<CircleShape>("zone").setRadius(0.01f); },
         [&] { component<CircleShape>("zone").setRadius(0.5f); }, "(zone zone)"},
        {"made among thousands", false, nothing,
         [&] {
           // Fills a field 100 wide and 50 high, starting at y = 50 and far from the platform's
           // path. None of these may be heard; they just crowd the search when the zone is made.
           for (int i = 0; i < 5000; ++i)
             makeZone("far", {static_cast<float>(i % 100), 50.f + static_cast<float>(i / 100)});
           makeZone("zone", {3, 0}).add<Feeler>();
         },
         "(zone zone)"},
        {"heard only later", false,
         [&] {
           makeZone("zone", {3, 0});
         },
         [&] { object("zone").add<Feeler>(); }, "(zone zone)"},
    };
    for (const Case& test : cases) {
      SCOPED_TRACE(joinText(test.name, zoneIsTrigger ? ", a zone" : ", a block"));
      openObjects(test.zoneAtStart ? joinText(platform, ',', zone) : platform);
      body("platform").setVelocity({2, 0});
      runSeconds(0.5);
      test.atHalfASecond();
      runSeconds(0.5);
      test.atOneSecond();
      // Takes the clock to 3 s at least, past the 2.25 s at which the platform has left the zone,
      // so the exit is part of what was heard.
      runSeconds(2);
      EXPECT_EQ(feeler("platform").take(), test.heard);
    }
  }
}

// The tree holds each room a little larger than it is; a zone just beyond a creeping platform's room but
// within that margin, destroyed and then removed, is never read again (a sanitizer run sees it).
TEST_F(ContactTest, AZoneDestroyedBesideACreepingPlatformIsNotReadAgain) {
  openObjects(R"({"name": "platform", "components": {"Body": {"kind": "Kinematic"},
        "BoxShape": {"size": [2, 0.5]}, "Feeler": {}}},
      {"name": "zone", "position": [3.05, 0], "components": {"CircleShape": {"trigger": true, "radius": 0.5},
        "Feeler": {}}})");
  // A step covers 0.00002, so the platform counts as moving in every step but comes no nearer to
  // the zone worth mentioning.
  body("platform").setVelocity({0.001f, 0});
  runFrames(10);
  object("zone").destroy();
  // The platform keeps moving after the zone is gone, so whatever it had found near it is used
  // again in these steps.
  runFrames(10);
  EXPECT_EQ(feeler("platform").take(), "");
}

TEST_F(ContactTest, AHandlerMayMakeBodiesAndFailWithoutHarm) {
  openOnFloor(kCrate);
  feeler("floor").whenMet = [&](Shape& other) {
    // The copy lands on the floor as well and calls this handler again; without this line it would
    // be copied in turn.
    if (other.object().name() != "crate") return;
    copyObject(other.object(), {5, 0.6f, 0}).setName("copy");
    // The copy can be found at once, inside the handler, without waiting for the next step.
    EXPECT_EQ(namesOf(shapesAt({5, 0.6f})), "copy");
    throw std::runtime_error("a fault");
  };
  runSeconds(1);
  EXPECT_THAT(takeErrors(), testing::HasSubstr("a fault"));
  // The exception is reported and ends that one call. The crate still hears its side of the
  // contact, and the simulation goes on until the copy lands too.
  EXPECT_EQ(feeler("floor").take(), "+crate +copy");
  EXPECT_EQ(feeler("crate").take(), "+floor");
}

}  // namespace
}  // namespace platform
