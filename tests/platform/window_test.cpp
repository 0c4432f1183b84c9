// The window: its events as the game sees them, its pacing and sound, and the program's screenshots.
#include "platform/sdl/window.h"

#include "platform/sound.h"
#include "tests/platform/screen_test.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Pushes SDL events into the queue, lets the window turn them into game input and compares what
// one frame shows. Each phase helper runs a frame first, so calling one twice looks at two
// successive frames. ScreenshotTest below works from outside instead: it runs the whole program as
// a command and judges it by exit code, output and written pictures.
class WindowTest : public EngineTest {
 protected:
  WindowTest() { nextFrame(); }

  void nextFrame() {
    // Events have to be taken before the frame runs, or the game would see them a frame late.
    window.takeEvents();
    runFrames(1);
  }
  // SDL copies the event into its queue, so the address of the parameter is good enough.
  static void send(SDL_Event event) { SDL_PushEvent(&event); }
  static void sendKey(Uint32 type, SDL_Keycode code) {
    send({.key = {.type = type, .keysym = {.sym = code}}});
  }
  static void sendButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    send({.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}});
  }
  // SDL gives finger positions as fractions of the window, measured from the top.
  static void sendFinger(Uint32 type, SDL_FingerID finger, float x, SDL_TouchID device = 1) {
    send({.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = x, .y = 0.25f}});
  }

  // Each runs a frame and tells what it saw.
  std::string keyPhase(Key key) {
    nextFrame();
    return phase(input().pressed(key), input().held(key), input().released(key));
  }
  std::string mousePhase() {
    nextFrame();
    return phase(input().mousePressed(), input().mouseHeld(), input().mouseReleased());
  }
  std::string touchPhases() {
    // The names are indexed by the phase's number, so their order has to match that of the enum.
    constexpr const char* kNames[] = {"began", "moved", "resting", "ended"};
    nextFrame();
    std::string text;
    for (const Touch& touch : input().touches())
      text += joinText(touch.number, ' ', kNames[static_cast<int>(touch.phase)], ';');
    return text;
  }

  Window window;

 private:
  static std::string phase(bool pressed, bool held, bool released) {
    return joinText(pressed ? "pressed " : "", held ? "held" : "", released ? "released" : "");
  }
};

TEST_F(WindowTest, AKeyIsPressedHeldAndReleasedEvenWhenTappedWithinAFrame) {
  sendKey(SDL_KEYDOWN, SDLK_a);
  sendKey(SDL_KEYDOWN, SDLK_F1);
  EXPECT_EQ(keyPhase(Key::A), "pressed held");
  EXPECT_EQ(keyPhase(Key::A), "held");
  sendKey(SDL_KEYUP, SDLK_a);
  EXPECT_EQ(keyPhase(Key::A), "released");

  sendKey(SDL_KEYDOWN, SDLK_ESCAPE);
  // Down and up arrive within one frame. The release is put off to the next one, so a quick tap
  // still shows as pressed and held once.
  sendKey(SDL_KEYUP, SDLK_ESCAPE);
  for (const char* expected : {"pressed held", "released", ""}) EXPECT_EQ(keyPhase(Key::Escape), expected);
}

TEST_F(WindowTest, OnlyTheLeftMouseButtonCountsAndIsSeenWhereItChanged) {
  sendButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
  EXPECT_EQ(mousePhase(), "");
  sendButton(SDL_MOUSEBUTTONDOWN, 100, 20);
  sendButton(SDL_MOUSEBUTTONUP, 300, 20);
  EXPECT_EQ(mousePhase(), "pressed held");
  // The position waits along with the release: this frame still shows where the press was, and the
  // next one where the button came up. SDL counts y from the top, so 20 becomes 720 - 20 = 700.
  EXPECT_EQ(input().mousePosition(), (Vec2{100, 700}));
  EXPECT_EQ(mousePhase(), "released");
  EXPECT_EQ(input().mousePosition(), (Vec2{300, 700}));
}

TEST_F(WindowTest, FingersKeepTheirNumbersAndAreNotDoubledAsTheMouse) {
  sendFinger(SDL_FINGERDOWN, 41, 0.5f);
  // SDL marks the mouse events it makes from touches, and the touches it makes from the mouse,
  // with these two ids. Counting either would report one finger twice.
  sendButton(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  sendFinger(SDL_FINGERDOWN, 0, 0.5f, SDL_MOUSE_TOUCHID);
  EXPECT_EQ(touchPhases(), "0 began;");
  // 0.5 * 1280 = 640, and a quarter down from the top is 720 * 0.75 = 540.
  EXPECT_EQ(input().touches().at(0).position, (Vec2{640, 540}));
  EXPECT_FALSE(input().mouseHeld());
  sendFinger(SDL_FINGERMOTION, 41, 0.6f);
  sendFinger(SDL_FINGERDOWN, 42, 0.1f);
  EXPECT_EQ(touchPhases(), "0 moved;1 began;");
  sendFinger(SDL_FINGERUP, 41, 0.6f);
  EXPECT_EQ(touchPhases(), "0 ended;1 resting;");
  // Finger 43 takes over number 0, free since finger 41 left, while finger 42 keeps number 1. As
  // with keys, a tap within one frame is spread over two.
  sendFinger(SDL_FINGERDOWN, 43, 0.9f);
  sendFinger(SDL_FINGERUP, 43, 0.9f);
  for (const char* expected : {"0 began;1 resting;", "0 ended;1 resting;", "1 resting;"})
    EXPECT_EQ(touchPhases(), expected);
}

TEST_F(WindowTest, LosingTheFocusReleasesEverythingAndClosingQuits) {
  sendKey(SDL_KEYDOWN, SDLK_RIGHT);
  sendButton(SDL_MOUSEBUTTONDOWN, 5, 5);
  nextFrame();
  // No key or button event follows the loss of focus, so the window has to end both holds by
  // itself.
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_EQ(keyPhase(Key::Right), "released");
  EXPECT_TRUE(input().mouseReleased());
  EXPECT_FALSE(engine.quitRequested());
  send({.type = SDL_QUIT});
  nextFrame();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(WindowTest, TheDevicePlaysASoundToItsEndWhileGameTimeStandsStill) {
  openObjects(R"({"name": "a", "components": {"Speaker": {"clip": "ui/click", "playsAtOnce": true}}})");
  setTimeScale(0);
  EXPECT_TRUE(runUntil([&] {
    // At 50 frames a second each wait has to last at least 1 / 50 = 0.02 seconds. The sound runs
    // out in real time, as game time is stopped.
    EXPECT_GE(window.awaitFrame(50), 0.02);
    return !component<Speaker>("a").isPlaying();
  }));
}

class ScreenshotTest : public testing::Test {
 protected:
  // The prefix stands before the program and can set variables or name a wrapper such as xvfb-run.
  // The run lasts 0.6 seconds, so a screenshot has to fall within that time.
  ProgramResult playDemo(const std::string& prefix, const std::string& options) {
    return runCommand(
        joinText(prefix, " " ZEKRI_PROGRAM " --scene demo --save :memory: --seconds 0.6 ", options));
  }
  std::string shotAt(const std::string& name, double time) {
    return joinText(" --screenshot ", folder.file(name), '@', time);
  }
  void expectTheDemo(const std::string& name) {
    const Picture picture = readPng(folder.file(name));
    // An ASSERT leaves just this helper, which is enough to keep the pixels of a picture of the
    // wrong size from being read.
    ASSERT_EQ(Vec2(picture.width, picture.height), kScreenSize);
    EXPECT_EQ(picture.at(640, 20), (Pixel{0x8f, 0xc3, 0xe6, 0xff})) << "the sky";
    EXPECT_EQ(picture.at(100, 40), (Pixel{0xe0, 0x48, 0x48, 0xff})) << "the bar";
    EXPECT_EQ(picture.at(424, 510), (Pixel{0x9b, 0x3f, 0xc4, 0xff})) << "the enemy";
  }

  TempFolder folder;
};

TEST_F(ScreenshotTest, EachIsWrittenAtItsTimeAndTheDemoButtonPlaysItsSound) {
  // The picture at 0 comes before the click at 0.1, the other after it. The name "late@.png" holds
  // an @ of its own, so the time has to be split off at the last one.
  const ProgramResult result =
      playDemo("", "--headless --dump-at 0.5 --input " + folder.write("in", "0.1 click 1150 50") +
                       shotAt("late@.png", 0.5) + shotAt("early.png", 0));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  expectTheDemo("early.png");
  // Compared with == so that a failure does not print two whole pictures.
  EXPECT_FALSE(readPng(folder.file("early.png")).pixels == readPng(folder.file("late@.png")).pixels);
  // The pattern stops at the first closing brace, so the count has to stand within that speaker's
  // own values.
  EXPECT_THAT(result.out, testing::ContainsRegex(R"("Speaker":[^}]*"timesPlayed":1)"));
}

// The X11 and graphics libraries keep memory to the end, which is no leak of ours.
TEST_F(ScreenshotTest, ARealWindowShowsTheDemoEvenWithoutASoundDevice) {
  const ProgramResult result =
      playDemo("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 xvfb-run -a",
               shotAt("window.png", 0.3));
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_THAT(result.out + result.err, HasSubstr("playing without sound"));
  expectTheDemo("window.png");
}

TEST_F(ScreenshotTest, WhatCannotBeDoneIsAnError) {
  // A malformed option exits with 2, and a run that fails with 1. The last case empties the
  // environment, so no display is known and the window cannot open; the sanitizer option has to be
  // given again behind env -i.
  const std::tuple<std::string, std::string, int, const char*> cases[] = {
      {"", "--headless --screenshot a.png", 2, "needs FILE@T"},
      {"", "--headless" + shotAt("no/folder.png", 0), 1, "cannot write"},
      {"", "--headless" + shotAt("late.png", 5), 1, "late.png@5: the run ends before that"},
      {"env -i ASAN_OPTIONS=detect_leaks=0", "", 1, "cannot open a window"}};
  for (const auto& [prefix, options, exitCode, problem] : cases) {
    const ProgramResult result = playDemo(prefix, options);
    EXPECT_EQ(result.exitCode, exitCode) << options;
    EXPECT_THAT(result.err, HasSubstr(problem));
  }
}

}  // namespace
}  // namespace platform
