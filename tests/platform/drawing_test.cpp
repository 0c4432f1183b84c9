// The world as it is drawn, read back as pixels.
#include "platform/drawing.h"

#include "tests/platform/screen_test.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr Vec2 kMiddle = kScreenSize / 2;

class DrawingTest : public EngineTest {
 protected:
  // Before a black background, at 100 pixels to the unit.
  void show(const std::string& objects) {
    // A half height of 3.6 makes 7.2 units fill 720 pixels, hence the 100 pixels to the unit. The
    // text ends in a comma, so the caller must supply at least one object to follow the camera.
    openObjects(R"({"name": "Camera", "position": [0, 0, -10],
                    "components": {"Camera": {"halfHeight": 3.6, "background": "#000000"}}},)" +
                objects);
  }
  std::string colorsAt(std::initializer_list<Vec2> worldPoints) {
    // One picture serves all the points, so the letters of one call belong to the same frame. Each
    // letter stands for the colour at the point in the same place of the list.
    const Picture picture = captureFrame();
    std::string colors;
    for (Vec2 point : worldPoints) colors += colorAt(picture, mainCamera()->worldToScreen(point));
    return colors;
  }
};

TEST_F(DrawingTest, ASpriteIsWhereTheCameraSays) {
  show(R"({"name": "a", "position": [12, 6],
           "components": {"SpriteView": {"sprite": "flat", "color": "#ff0000", "size": [2, 1]}}})");
  object("Camera").setPosition({10, 5, -10});
  // The point lies (2, 1) units from the camera, which is (200, 100) pixels from the middle at
  // (640, 360). Screen y therefore grows upwards, and pixel (0, 0) is the lower left corner: 10 -
  // 6.4 = 3.6 and 5 - 3.6 = 1.4.
  EXPECT_THAT(mainCamera()->worldToScreen({12, 6, 0}), IsNear(Vec2{840, 460}, 0.01));
  EXPECT_THAT(mainCamera()->screenToWorld({0, 0}), IsNear(Vec2{3.6f, 1.4f}, 0.001));
  // The sprite covers x from 11 to 13 and y from 5.5 to 6.5. The second and third points lie 3
  // pixels inside its corners, the last two 3 pixels outside its edges.
  EXPECT_EQ(colorsAt({{12, 6}, {12.97f, 6.47f}, {11.03f, 5.53f}, {13.03f, 6}, {12, 5.47f}}), "rrrkk");
  component<SpriteView>("a").setEnabled(false);
  EXPECT_EQ(colorsAt({{12, 6}}), "k");
}

TEST_F(DrawingTest, FlipsTurnsAndParentsApplyToAnImage) {
  // The four letters read the quarters in two rows, so a flip in x swaps the letters within each
  // pair and a flip in y swaps the pairs. In the last case the quarter turn gives "gkrb" first and
  // the parent then mirrors it to "kgbr"; mirroring before turning would give "rbgk".
  const struct {
    const char *parent, *own, *view, *expected;
  } cases[] = {{"", "", "", "rgbk"},
               {"", "", R"("flipX": true,)", "grkb"},
               {"", "", R"("flipY": true,)", "bkrg"},
               {"", "", R"("color": "#ff00ff",)", "rkbk"},
               {"", R"("rotation": [0, 180, 0],)", "", "grkb"},
               {"", R"("rotation": 90,)", "", "gkrb"},
               {R"("scale": [-1, 1],)", R"("rotation": 90,)", "", "kgbr"}};
  for (const auto& [parent, own, view, expected] : cases) {
    // The fragments bring their own trailing commas, so an empty one leaves the JSON valid.
    show(joinText('{', parent, R"("name": "parent", "children": [{)", own,
                  R"("name": "a", "components": {"SpriteView": {)", view,
                  R"("sprite": "testQuarters"}}}]})"));
    EXPECT_EQ(colorsAround(captureFrame(), kMiddle, 50), expected) << parent << own << view;
  }
}

TEST_F(DrawingTest, LayerThenOrderThenDepthThenAgeDecideWhatIsOnTop) {
  show(R"({"name": "red", "components": {"SpriteView": {"sprite": "box", "color": "#ff0000"}}},
          {"name": "green", "components": {"SpriteView": {"sprite": "box", "color": "#00ff00"}}})");
  // Both boxes lie at the same depth with the same order and layer, so the one created later wins.
  // Each change below gives the other box an advantage of a higher rank without undoing the
  // earlier ones, so the winner alternates.
  EXPECT_EQ(colorsAt({{}}), "g");
  object("red").setPosition({0, 0, -1});
  EXPECT_EQ(colorsAt({{}}), "r");
  component<SpriteView>("green").sortOrder = 5;
  EXPECT_EQ(colorsAt({{}}), "g");
  component<SpriteView>("red").sortLayer = 1;
  EXPECT_EQ(colorsAt({{}}), "r");
  // Half transparent red over full green leaves about 128 of each. Green would be missing if what
  // lies behind were skipped instead of blended.
  component<SpriteView>("red").color.a = 0.5f;
  const Pixel mixed = captureFrame().at(kMiddle.x, kMiddle.y);
  EXPECT_NEAR(mixed.r, 128, 3);
  EXPECT_NEAR(mixed.g, 128, 3);
}

TEST_F(DrawingTest, APlaceholderKeepsItsHollowsPivotAndOutlineWidthWhenStretchedAndMirrored) {
  show(R"({"name": "a", "scale": [-3, 1], "components": {"SpriteView": {"sprite": "testCorner"}}},
          {"name": "b", "position": [2, 0], "components": {"SpriteView": {"sprite": "ring"}}})");
  // The scale of -3 mirrors the shape about its pivot, so it extends to the left of its object and
  // 0.1 to the right is already background. The third point falls into the hollow, which has to be
  // stretched along with the shape.
  EXPECT_EQ(colorsAt({{-1, 1.5f}, {-5, 0.5f}, {-3.5f, 1.3f}, {0.1f, 1}}), "wwkk");
  // The first pair crosses the edge that is stretched threefold, the second pair an unstretched
  // one. The outline is more than 0.05 wide on the latter; if it were stretched too, it would
  // exceed 0.15 on the former and cover the point at 0.12.
  EXPECT_EQ(colorsAt({{-0.05f, 1}, {-0.12f, 1}, {-1, 0.05f}, {-1, 0.12f}}), "bwbw");
  EXPECT_EQ(colorsAt({{2, 0}, {2.42f, 0}}), "kw");
}

TEST_F(DrawingTest, WhatIsLargerThanTheScreenOrAbsurdIsCutSafely) {
  // A value of 3e38 still fits a float, whose limit is about 3.4e38, but at 100 pixels to the unit
  // it overflows to infinity. The zero scale and the line of a single point are the opposite
  // extreme. None of these may disturb the blue sky.
  show(R"({"name": "sky", "position": [-900, 0], "scale": [2000, 2000],
           "components": {"SpriteView": {"sprite": "box", "color": "#0000ff"}}},
          {"name": "absurd", "position": [3e38, 0], "scale": [3e38, 3e38], "components": {
             "SpriteView": {"sprite": "star", "sortOrder": -1}, "WorldText": {"text": "x", "size": 3e38},
             "LineView": {"points": [[0, 0], [0, 0], [3e38, 1]], "sortOrder": -1}}},
          {"name": "flat", "scale": [0, 0], "components": {"SpriteView": {"sprite": "roundedBox"},
             "WorldText": {"text": "x"}, "LineView": {"points": [[1, 1]]}}})");
  EXPECT_EQ(colorsAround(captureFrame(), kMiddle, 355), "bbbb");

  show(
      R"({"name": "a", "scale": [7, 7], "rotation": 95, "components": {"SpriteView": {"sprite": "testQuarters"}}})");
  // A turn of 95 degrees is only five past the quarter turn, so points this far along the
  // diagonals still show the same quarters as a turn of 90.
  EXPECT_EQ(colorsAround(captureFrame(), kMiddle, 300), "gkrb");

  // The character is a full block that fills its cell, so the text forms a solid bar in which any
  // sampled point shows the text colour.
  show(
      R"({"name": "a", "rotation": 3, "components": {"WorldText": {"text": "\u2588\u2588\u2588\u2588\u2588", "size": 9}}})");
  EXPECT_EQ(colorsAround(captureFrame(), kMiddle, 300), "wwww");
}

TEST_F(DrawingTest, LinesAndTextAreDrawnAtTheirObjects) {
  show(R"({"name": "line", "position": [-4, 0], "components": {
             "LineView": {"points": [[0, 0], [2, 0], [2, 2]], "width": 0.4, "color": "#00ff00"}}},
          {"name": "text", "position": [1, 0], "scale": [-1, 1], "components": {
             "WorldText": {"text": "\u2588", "size": 2, "align": "Left", "color": "#ffff00"}}})");
  // With a width of 0.4 the line reaches 0.2 to each side: 0.15 is inside and 0.25 outside. The
  // third point lies beyond the corner in both directions, so the joint must be filled, and the
  // last one shows that the area between the arms is not.
  EXPECT_EQ(colorsAt({{-3, 0.15f}, {-3, 0.25f}, {-1.85f, -0.15f}, {-2, 1.9f}, {-3, 1}}), "gkggk");
  // The text begins at x = 1 and runs to the right although its object is mirrored, so a negative
  // scale does not turn the writing round.
  EXPECT_EQ(colorsAt({{0.8f, 0}, {1.2f, 0.8f}, {2.2f, -0.8f}, {2.8f, 0}}), "kyyk");
}

TEST_F(DrawingTest, WhatMovesInStepsGlidesAndSoDoesTheCamera) {
  show(R"({"name": "a", "components": {"SpriteView": {"sprite": "flat", "size": [0.1, 0.1]}}})");
  // The mover and its move are parameters and not captures: a coroutine keeps its parameters in
  // its own frame, while captures stay in the lambda object.
  auto inStep = [](Object& mover, Vec3 move) -> Routine {
    co_await nextStep();
    mover.moveBy(move);
  };
  mainCamera()->run(inStep(object("a"), {1, 0, 0}));
  mainCamera()->run(inStep(object("Camera"), {0, -1, 0}));
  // One whole step runs and half a step is left over, so both are drawn halfway: the sprite 0.5 to
  // the right and the camera 0.5 down. Together that is (50, 50) pixels, and the sprite is only 10
  // pixels wide, so a missing half would show.
  engine.runFrame(1.5 * Clock::kStep);
  EXPECT_EQ(colorAt(captureFrame(), kMiddle + Vec2{50, 50}), 'w');
}

TEST_F(DrawingTest, AnUnknownSpriteIsADataError) {
  const char* user = R"({"name": "a", "components": {"SpriteView": {"sprite": "odd"}}})";
  EXPECT_FALSE(tryOpenObjects(user));
  EXPECT_THAT(takeErrors(), AllOf(HasSubstr("SpriteView.sprite"), HasSubstr("no sprite sheet has \"odd\"")));
}

using SpriteSheetTest = LogTest;

TEST_F(SpriteSheetTest, ABadEntryIsReportedWithItsSheet) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("box": {"shape": "box"})", "another sheet has this name too"},
      {R"("odd": {"shape": "blob"})", "is not one of"},
      {R"("odd": {"shape": "box", "colour": "#ffffff"})", "unknown field"},
      {R"("odd": {"shape": "polygon", "points": []})", "once round an area"},
      {R"("odd": {"shape": "polygon", "points": [[0, 0], [1, 0], [2, 0]]})", "once round an area"},
      {R"("odd": {"image": "basic.json"})", "cannot read"},
      {R"("odd": {"image": "../../CMakeLists.txt"})", "leaves the assets folder"}};
  for (const auto& [entry, problem] : cases) {
    // A new engine for each case makes the sheets load again with only that case's entry added.
    Engine engine({.assetFolders = {ZEKRI_ASSETS}});
    engine.files().provide("sprites/zz.json", joinText('{', entry, '}'));
    // Asking for the ordinary "box" is enough to meet the bad entry, because the sheets are
    // checked as a whole and not sprite by sprite.
    EXPECT_THAT([] { Sprite("box"); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr("sprites/zz.json"), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace platform
