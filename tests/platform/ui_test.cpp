// Pictures, labels and buttons, and the pointers on them.
#include "platform/ui.h"

#include "tests/platform/screen_test.h"

namespace platform {
namespace {

// Opens small scenes from JSON, sends pointer events at fixed screen points and compares the
// button events, rectangles or colours that follow. Points are in pixels with y growing upwards on
// a screen of 1280 by 720, so kMiddle is {640, 360}. kLeft and kRight are the centres of the two
// corner buttons of openButtons(), and kNowhere lies above all of its elements.
constexpr Vec2 kMiddle = kScreenSize / 2, kLeft{50, 50}, kRight{1230, 50}, kNowhere{640, 700};

// The listeners set by openButtons() append to events_, and the pointer helpers run frames and
// hand over what was gathered. A test has to open its buttons first, and then reads the events in
// the order they fired.
class UiTest : public EngineTest {
 protected:
  // A button in each bottom corner, and in the middle one over another.
  void openButtons() {
    // "over" spans x from 590 to 690 and "under" from 490 to 790, so a point at x 700 meets
    // "under" alone. The corner buttons give no pivot; it then follows the anchor, which keeps
    // them whole inside the screen.
    openObjects(R"(
      {"name": "Popup", "components": {"UiScreen": {"sortOrder": 1}, "UiGroup": {}}, "children": [
        {"name": "over", "components": {"UiRect": {"size": [100, 100]}, "UiButton": {}}, "children": [
          {"name": "icon", "components": {"UiPicture": {}}}]}]},
      {"name": "Hud", "components": {"UiScreen": {}}, "children": [
        {"name": "under", "components": {"UiRect": {"size": [300, 300]}, "UiButton": {}}},
        {"name": "left", "components": {"UiRect": {"anchor": [0, 0], "size": [100, 100]}, "UiPicture": {},
                                        "UiButton": {"hoverColor": "#00ff00", "heldColor": "#ff0000",
                                                     "disabledColor": "#0000ff"}}},
        {"name": "right", "components": {"UiRect": {"anchor": [1, 0], "size": [100, 100]}, "UiButton": {}}}]})");
    // Hud listens for the buttons of Popup too, because tests switch Popup off or destroy "over"
    // and still wait to hear the release.
    UiScreen& listener = component<UiScreen>("Hud");
    for (const Ref<UiButton>& button : findAllByType<UiButton>()) {
      const std::string name = button->object().name();
      button->pressed.listen(listener, [this, name] { events_ += '+' + name; });
      button->released.listen(listener, [this, name] { events_ += '-' + name; });
      button->clicked.listen(listener, [this, name] { events_ += '!' + name; });
    }
  }
  // Each gives the events since the last: +pressed, -released, !clicked.
  std::string nextFrame() {
    runFrames(1);
    return std::exchange(events_, {});
  }
  std::string mouse(PointerAction action, Vec2 point) {
    input().push(MouseEvent{action, point});
    return nextFrame();
  }
  std::string finger(int id, PointerAction action, Vec2 point) {
    input().push(TouchEvent{action, point, id});
    return nextFrame();
  }
  std::string click(Vec2 point) {
    // The press needs a statement of its own: the operands of + may be evaluated in either order,
    // so the release could otherwise be sent first.
    const std::string pressed = mouse(PointerAction::Press, point);
    return pressed + mouse(PointerAction::Release, point);
  }

 private:
  std::string events_;
};

using enum PointerAction;

TEST_F(UiTest, TheTopmostElementTakesThePointerEvenWhileTimeStandsStill) {
  openButtons();
  setTimeScale(0);
  EXPECT_EQ(click(kMiddle), "+over-over!over");
  EXPECT_EQ(click(kMiddle + Vec2{60, 0}), "+under-under!under");
  EXPECT_EQ(click(kNowhere), "");
  EXPECT_TRUE(uiBlocks(kMiddle));
  EXPECT_FALSE(uiBlocks(kNowhere));
  component<UiScreen>("Hud").sortOrder = 2;
  EXPECT_EQ(click(kMiddle), "+under-under!under");

  // The cover has no button, yet as the last child of Hud it lies in front and takes the pointer
  // from "left". At place 0 it lies behind, and clicks get through again.
  UiPicture& cover = createObject("cover", object("Hud")).add<UiPicture>();
  EXPECT_EQ(click(kLeft), "");
  cover.object().setPlaceAmongSiblings(0);
  EXPECT_EQ(click(kLeft), "+left-left!left");
}

TEST_F(UiTest, AGroupCanStopItsButtonsOrLetThePointerThrough) {
  // A group that is not interactable still swallows the click while it blocks the pointer. Without
  // blocking, or at an opacity of 0, the click falls through to "under".
  const struct {
    float opacity;
    bool interactable, blocksPointer;
    const char* expected;
  } cases[] = {
      {1, false, true, ""}, {1, false, false, "+under-under!under"}, {0, true, true, "+under-under!under"}};
  for (const auto& [opacity, interactable, blocksPointer, expected] : cases) {
    openButtons();
    UiGroup& group = component<UiGroup>("Popup");
    std::tie(group.opacity, group.interactable, group.blocksPointer) =
        std::tie(opacity, interactable, blocksPointer);
    EXPECT_EQ(click(kMiddle), expected);
  }
}

TEST_F(UiTest, SeveralFingersHoldButtonsAndTheLastOneOffReleases) {
  openButtons();
  EXPECT_EQ(finger(7, Press, kLeft), "+left");
  EXPECT_EQ(finger(8, Press, kRight), "+right");
  // "left" is already held by finger 7, so a second finger on it presses nothing, and lifting
  // finger 7 releases nothing while finger 9 stays.
  EXPECT_EQ(finger(9, Press, kLeft), "");
  EXPECT_EQ(finger(7, Release, kLeft), "");
  // Finger 8 pressed "right" but lifts over "left": its own button is released without a click,
  // and "left" is not touched.
  EXPECT_EQ(finger(8, Release, kLeft), "-right");
  EXPECT_EQ(finger(9, Release, kLeft), "-left!left");
}

TEST_F(UiTest, AHeldButtonIsReleasedHoweverItGoes) {
  // Each way looks its target up by path when called, so it acts on the scene opened for its own
  // round of the loop.
  const std::function<void()> ways[] = {
      [&] { object("Popup").setActive(false); }, [&] { component<UiScreen>("Popup").setEnabled(false); },
      [&] { component<UiGroup>("Popup").interactable = false; },
      [&] { component<UiButton>("Popup/over").setEnabled(false); }, [&] { object("Popup/over").destroy(); }};
  for (const auto& takeAway : ways) {
    openButtons();
    EXPECT_EQ(mouse(Press, kMiddle), "+over");
    takeAway();
    // The release is reported in the next frame, without a click and with the mouse still down.
    // Letting go afterwards must not report it a second time.
    EXPECT_EQ(nextFrame(), "-over");
    EXPECT_EQ(mouse(Release, kMiddle), "");
  }
}

TEST_F(UiTest, AButtonShowsItsState) {
  openButtons();
  auto color = [] { return colorAt(captureFrame(), kLeft); };
  mouse(Move, kNowhere);
  EXPECT_EQ(color(), 'w');
  mouse(Move, kLeft);
  EXPECT_EQ(color(), 'g');
  mouse(Press, kLeft);
  EXPECT_EQ(color(), 'r');
  // The mouse is still down on the button here, so the disabled colour has to win over the held
  // one.
  component<UiButton>("Hud/left").interactable = false;
  EXPECT_EQ(color(), 'b');
}

TEST_F(UiTest, RectanglesFollowAnchorsPivotsAndTheirParentsScale) {
  openObjects(R"({"name": "Hud", "position": [9, 9], "components": {"UiScreen": {}}, "children": [
    {"name": "panel", "scale": [2, 2],
     "components": {"UiRect": {"anchor": [1, 1], "offset": [-80, -20], "size": [200, 100]}}, "children": [
       {"name": "strip", "components": {"UiRect": {"anchor": [0, 0], "anchorTo": [1, 0], "size": [-20, 10]}}},
       {"name": "pin", "position": [5, 0], "components": {"UiRect": {"pivot": [0, 1], "size": [10, 10]}}}]}]})");
  // The position of Hud itself does not count. The top right anchor {1280, 720} with the offset
  // gives {1200, 700}, and the doubled size of 400 by 200 reaches left and down from there.
  EXPECT_EQ(component<UiRect>("Hud/panel").screenRect(), (Rect{800, 500, 400, 200}));
  // Stretched between two anchors, the size is added to the span: 200 - 20 = 180, doubled to 360.
  // The missing pivot falls midway between the anchors, which leaves 20 pixels free at each end.
  EXPECT_EQ(component<UiRect>("Hud/panel/strip").screenRect(), (Rect{820, 500, 360, 20}));
  UiRect& pin = component<UiRect>("Hud/panel/pin");
  // The anchor defaults to the panel's centre {1000, 600}. The local 5 becomes 10 pixels, and the
  // pivot at the top left hangs the 20 pixel square below y 600.
  EXPECT_EQ(pin.screenRect(), (Rect{1010, 580, 20, 20}));
  // The point being placed is the pivot, here the top left corner, so the rectangle's lower edge
  // ends up at 40 - 20 = 20.
  pin.setScreenPosition({30, 40});
  EXPECT_EQ(pin.screenPosition(), (Vec2{30, 40}));
  EXPECT_EQ(pin.screenRect(), (Rect{30, 20, 20, 20}));
}

TEST_F(UiTest, ARectPlacedAgainFollowsWhatChangesAboveAndInIt) {
  auto open = [&] {
    openObjects(R"({"name": "Hud", "components": {"UiScreen": {}}, "children": [
      {"name": "plain"},
      {"name": "panel", "position": [100, 100],
       "components": {"UiRect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 100]}}, "children": [
         {"name": "pin", "components": {"UiRect": {"anchor": [0, 0], "pivot": [0, 0], "size": [10, 10]}}}]}]})");
  };
  // Looked up on each call, since every case opens the scene again and a kept reference would
  // point into the old one.
  auto pin = [&]() -> UiRect& { return component<UiRect>("Hud/panel/pin"); };
  // Each case gives the rectangle after the change and again after a second placement. In its
  // panel at {100, 100} the pin starts at a local {50, 50}, so doubling the panel puts it at 100 +
  // 2 * 50 = 200. Mirrored, its pivot goes to 100 - 50 = 50 and its width runs left to 40.
  const std::tuple<const char*, std::function<void()>, Rect, Rect> cases[] = {
      {"parent moved",
       [&] {
         object("Hud/panel").setLocalPosition({200, 100, 0});
       },
       {250, 150, 10, 10},
       {300, 200, 10, 10}},
      {"parent scaled",
       [&] {
         object("Hud/panel").setLocalScale({2, 2, 1});
       },
       {200, 200, 20, 20},
       {300, 200, 20, 20}},
      {"parent mirrored",
       [&] {
         object("Hud/panel").setLocalScale({-1, 1, 1});
       },
       {40, 150, 10, 10},
       {290, 200, 10, 10}},
      {"parent anchored",
       [&] {
         component<UiRect>("Hud/panel").anchor = {1, 1};
       },
       {1430, 870, 10, 10},
       {300, 200, 10, 10}},
      {"resized",
       [&] {
         pin().size = {20, 30};
       },
       {150, 150, 20, 30},
       {300, 200, 20, 30}},
      {"re-parented",
       [&] { pin().object().setParent(object("Hud"), Object::Keep::LocalPose); },
       {50, 50, 10, 10},
       {300, 200, 10, 10}},
      {"parent given a rect",
       [&] {
         // The reference is taken before the move, because the path pin() uses no longer leads to
         // the object afterwards.
         UiRect& moved = pin();
         moved.object().setParent(object("Hud/plain"), Object::Keep::LocalPose);
         EXPECT_EQ(moved.screenRect(), (Rect{50, 50, 10, 10}));
         // Without a rect, "plain" passed the screen's own corner on to its child. Its new rect
         // has no size and sits in the middle, so the pin goes to {640 + 50, 360 + 50}.
         object("Hud/plain").add<UiRect>();
       },
       {690, 410, 10, 10},
       {300, 200, 10, 10}},
      {"switched off and on",
       [&] {
         object("Hud/panel").setActive(false);
         object("Hud/panel").setActive(true);
       },
       {150, 150, 10, 10},
       {300, 200, 10, 10}}};
  for (const auto& [name, change, moved, placed] : cases) {
    open();
    UiRect& rect = pin();
    EXPECT_EQ(rect.setScreenPosition({150, 150}), (Vec2{150, 150})) << name;
    EXPECT_EQ(rect.screenRect(), (Rect{150, 150, 10, 10})) << name;
    change();
    EXPECT_EQ(rect.screenRect(), moved) << name;
    // Placing once more shows whether the change is also used when a screen point is turned into a
    // local one, not just when the rectangle is read.
    rect.setScreenPosition({300, 200});
    EXPECT_EQ(rect.screenRect(), placed) << name;
  }
}

TEST_F(UiTest, AScreenInTheWorldFollowsItsObjectAndTheCamera) {
  openObjects(R"({"name": "Camera", "position": [1, 0, -10], "components": {"Camera": {"halfHeight": 3.6}}},
    {"name": "Sign", "position": [3, 1], "scale": [0.02, 0.02], "components": {"UiScreen": {"overlay": false}},
     "children": [{"name": "a", "components": {"UiRect": {"size": [10, 10]}, "UiButton": {}}}]})");
  // A half height of 3.6 makes one unit 100 pixels. The sign is 2 right and 1 up from the camera,
  // so its centre is at {840, 460}, and the button of 10 * 0.02 units is 20 pixels wide, from 830
  // to 850.
  EXPECT_TRUE(uiBlocks({849, 469}));
  EXPECT_FALSE(uiBlocks({851, 460}));
}

TEST_F(UiTest, ACopyPlacedInStepsGlides) {
  engine.files().provide("templates/bar.json",
                         R"({"components": {"UiRect": {"size": [6, 6]}, "UiPicture": {}}})");
  openObjects(R"({"name": "Hud", "components": {"UiScreen": {}}})");
  UiRect& bar = *copyObjectUnder(*loadTemplate("bar"), object("Hud")).get<UiRect>();
  bar.setScreenPosition({100, 100});
  // The rect is passed as a parameter, which the coroutine keeps. A capture would be lost with the
  // temporary lambda at the end of this statement, before the routine resumes.
  bar.run([](UiRect& rect) -> Routine {
    co_await nextStep();
    rect.setScreenPosition({140, 100});
  }(bar));
  // One step runs and half a step is left over, so the bar is drawn midway between 100 and 140. It
  // is 6 pixels wide, so neither end position would colour the point at 120.
  engine.runFrame(1.5 * Clock::kStep);
  EXPECT_EQ(colorAt(captureFrame(), {120, 100}), 'w');
}

TEST_F(UiTest, APictureFillsInItsDirection) {
  openObjects(R"({"name": "Hud", "components": {"UiScreen": {}}, "children": [
    {"name": "a", "components": {"UiRect": {"size": [200, 200]}, "UiPicture": {"sprite": "box"}}}]})");
  using enum FillDirection;
  // The four letters stand for top left, top right, bottom left and bottom right. Right at 0.3
  // fills x from 540 to 600, which takes in the points at 590. The round fills start at the top,
  // so 0.2 of a clockwise turn passes just the top right point, and 1.4 counts as full.
  const std::tuple<FillDirection, float, const char*> cases[] = {
      {Right, 0.3f, "wkwk"},     {Left, 0.7f, "kwkw"},      {Up, 0.5f, "kkww"},
      {Down, 0.5f, "wwkk"},      {Right, 0, "kkkk"},        {Clockwise, 1.4f, "wwww"},
      {Clockwise, 0.2f, "kwkk"}, {Clockwise, 0.7f, "kwww"}, {CounterClockwise, 0.45f, "wkwk"}};
  UiPicture& picture = component<UiPicture>("Hud/a");
  for (const auto& [direction, fill, expected] : cases) {
    picture.fillDirection = direction;
    picture.fill = fill;
    EXPECT_EQ(colorsAround(captureFrame(), kMiddle, 50), expected)
        << static_cast<int>(direction) << ' ' << fill;
  }
}

TEST_F(UiTest, ALabelAlignsWrapsAndFadesWithItsGroups) {
  openObjects(R"({"name": "Hud", "components": {"UiScreen": {}, "UiGroup": {}}, "children": [
    {"name": "a", "components": {"UiRect": {"size": [160, 300]}, "UiGroup": {},
       "UiLabel": {"text": "\u2588 \u2588", "size": 100, "align": "Right", "wraps": true}}}]})");
  // Both rows are lit on the right alone: the text broke at its space, and each block is pushed to
  // the right edge.
  EXPECT_EQ(colorsAround(captureFrame(), kMiddle, 40), "kwkw");
  component<UiGroup>("Hud").opacity = component<UiGroup>("Hud/a").opacity = 0.5f;
  // The opacities of nested groups multiply: 0.5 * 0.5 * 255 is about 64.
  EXPECT_NEAR(captureFrame().at(kMiddle.x + 40, kMiddle.y + 40).r, 64, 3);
}

}  // namespace
}  // namespace platform
