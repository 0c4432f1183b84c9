// The program itself, run headless.
#include <nlohmann/json.hpp>

#include "platform/input_script.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Runs the whole program headless from a command line and judges it by its exit code, its standard
// output and its error text. The fixture points the data home at a temporary folder and reads
// dumps as one JSON value per line. The input script tests further down start no program: they
// play a script into an Input up to a given time, begin a frame, and look at the keys and the
// mouse.
class RunnerTest : public LogTest {
 protected:
  ProgramResult run(const std::string& options) {
    // The variable in front of the program holds for this one command, so the test's own
    // environment stays as it was.
    return runCommand("XDG_DATA_HOME=" + folder.file("data") + " " ZEKRI_PROGRAM " --headless " + options);
  }
  static std::vector<Json> linesOf(const std::string& out) {
    std::vector<Json> lines;
    std::istringstream text(out);
    // Parsing throws on a line that is not JSON, so any stray text on standard output fails the
    // test that reads it.
    for (std::string line; std::getline(text, line);) lines.push_back(Json::parse(line));
    return lines;
  }

  TempFolder folder;
};

TEST_F(RunnerTest, TheSameSeedAndInputGiveTheSameRun) {
  const std::string script =
      folder.write("input.txt",
                   "1.2 down Right\n1.5 click 390 380\n1.55 click 760 420\n1.6 tap A\n1.8 tap A\n"
                   "3 click 1180 625\n");
  const std::string options =
      "--scene b1 --save :memory: --seconds 4 --dump-at 2,4 --input " + script + " --seed ";
  const ProgramResult first = run(options + "7");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Compared as true or false, so that a failure does not print two whole dumps.
  EXPECT_TRUE(run(options + "7").out == first.out);
  EXPECT_FALSE(run(options + "8").out == first.out);

  // The dumps are for 2 and 4 seconds, so index 1 is the one at 4.
  const Json last = linesOf(first.out).at(1);
  const auto hero =
      std::ranges::find(last["objects"], "Hero", [](const Json& entry) { return entry["name"]; });
  ASSERT_NE(hero, last["objects"].end());
  EXPECT_GT((*hero)["position"][0], 15);
  // The script puts Right down at 1.2 s and has no line that lets it go, so it is still held at 4
  // s.
  EXPECT_EQ((*hero)["components"]["ZekriMovementScript"]["Btn_Right_bool"], true);
}

TEST_F(RunnerTest, OnlyDumpsGoToStandardOutputAndAHeadlessRunSavesOnlyWhereItIsTold) {
  // Ten frames a second put frames at 0.1 s steps, so the dump asked for at 0.25 comes with the
  // frame at 0.3. The times are given out of order and come out in order as 0, 0.3 and 0.5, and
  // the store follows as the fourth line.
  const ProgramResult result = run("--fps 10 --frames 5 --dump-at 0.25,0,0.5 --dump-store");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<Json> lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(Json({lines[0]["t"], lines[1]["t"], lines[2]["t"]}), Json({0, 0.3, 0.5}));
  EXPECT_EQ(lines[3]["_LvKhang"], 8);
  EXPECT_FALSE(std::filesystem::exists(folder.file("data")));

  const std::string save = folder.file("save.db");
  ASSERT_EQ(run("--frames 5 --save " + save).exitCode, 0);
  EXPECT_EQ(Store(save).readInt("_LvKhang"), 8);
  EXPECT_FALSE(std::filesystem::exists(folder.file("data")));
}

TEST_F(RunnerTest, TheSaveFileLivesInTheUsersDataFolder) {
  // The path is worked out in this process, not in a started program, so the variable is set here
  // and removed again before other tests run.
  setenv("XDG_DATA_HOME", folder.file("data").c_str(), 1);
  EXPECT_EQ(defaultSavePath(), folder.file("data/zekri/save.db"));
  unsetenv("XDG_DATA_HOME");
}

TEST_F(RunnerTest, BadArgumentsAndFilesStopItWithAClearError) {
  // Exit code 2 goes with options that are unknown, malformed, out of range or at odds with each
  // other. Exit code 1 goes with files and folders that do not serve and with times the run does
  // not reach.
  const struct {
    std::string options;
    int exitCode;
    std::string error;
  } cases[] = {
      {"--speed 2", 2, "unknown option --speed"},
      {"--seed", 2, "--seed needs a value"},
      {"--fps 0", 2, "--fps needs a number"},
      {"--dump-at 1,x", 2, "--dump-at needs a number"},
      {"--seconds 1e999", 2, "--seconds: 1e999 is out of range"},
      {"--frames 1e+308", 2, "--frames: 1e+308 is out of range"},
      {"--fps 99999999999", 2, "--fps: 99999999999 is out of range"},
      {"--seconds 1 --dump-at 0.5,2", 1, "--dump-at 2: the run ends before that, at 1 s"},
      {"--fps 10 --dump-at 0.5", 1, "--dump-at 0.5: the run ends before that, at 0.1 s"},
      {"--dump-at 0.5", 1, "--dump-at 0.5: the run ended before it"},
      {"--seconds 1 --screenshot " + folder.file("shot.png") + "@2", 1, "the run ends before that, at 1 s"},
      {"--screenshot " + folder.file("nothing/shot.png") + "@0", 1,
       "cannot write into the folder " + folder.file("nothing")},
      {"--scene nowhere", 1, "scenes/nowhere.json"},
      {"--assets " + folder.file("nothing"), 1, "--assets " + folder.file("nothing") + ": no such folder"},
      {"--assets " + std::filesystem::path(folder.write("empty/note.txt", "")).parent_path().native(), 1,
       "--assets " + folder.file("empty") + ": data/game.json"},
      {"--input " + folder.file("nothing"), 1, "cannot open the input script"},
      {"--input moves.txt --random-input 1", 2, "--input and --random-input do not go together"},
      {"--random-input -1", 2, "--random-input needs a number"},
      {"--save " + folder.file("nothing/save.db"), 1, "will not be saved"},
  };
  for (const auto& c : cases) {
    // A single frame is asked for ahead of each case's own options. With "--fps 10" that run ends
    // at 0.1 s, the time named in the error for a dump at 0.5, while a case with "--seconds 1"
    // ends at 1 s.
    const ProgramResult result = run("--frames 1 " + c.options);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.options;
    EXPECT_THAT(result.err, HasSubstr(c.error));
    EXPECT_EQ(result.out, "");
  }
}

TEST(InputScriptTest, EventsPlayInTimeOrderWithPixelsFromTheTop) {
  // The tap at 2 stands before the press at 1, so playing in the order of the lines would fail.
  // Blank lines and both kinds of comment are skipped.
  InputScript script("# a comment\n\n2 tap A # another\n1 press 10 20\n", "script");
  Input played;
  auto frameAt = [&](double seconds) {
    // Events go in before the frame begins, because beginFrame makes them the pressed and released
    // state that the checks read.
    script.playUntil(seconds, played);
    played.beginFrame();
  };
  frameAt(1);
  EXPECT_TRUE(played.mousePressed() && !played.held(Key::A));
  EXPECT_EQ(played.mousePosition(), (Vec2{10, kScreenSize.y - 20}));
  frameAt(2);
  EXPECT_TRUE(played.pressed(Key::A));
  frameAt(2.1);
  EXPECT_TRUE(played.released(Key::A));
}

TEST(InputScriptTest, TheRandomPlayerIsTheSameForTheSameSeedAndPressesEveryButton) {
  // What each frame of 20 seconds pressed: a letter a key, "m" the mouse.
  auto played = [](std::uint64_t seed) {
    InputScript script = InputScript::random(seed, 20);
    Input input;
    std::string presses;
    for (int frame = 0; frame < 20 * 120; ++frame) {
      script.playUntil(frame / 120.0, input);
      input.beginFrame();
      for (auto [key, letter] : {std::pair{Key::Left, 'L'}, {Key::Right, 'R'}, {Key::A, 'A'}, {Key::S, 'S'}, {Key::D, 'D'}})
        if (input.pressed(key)) presses += letter;
      if (input.mousePressed()) presses += 'm';
      // The space closes a frame even if nothing was pressed, so the same presses one frame later
      // give a different string.
      presses += ' ';
    }
    return presses;
  };
  const std::string first = played(3);
  EXPECT_EQ(played(3), first);
  EXPECT_NE(played(4), first);
  for (char letter : std::string("LRASDm")) EXPECT_NE(first.find(letter), first.npos) << letter;
  // Within a frame the keys are written before the mouse, so this also fails if a key goes down in
  // the same frame as the first click.
  EXPECT_EQ(first.find_first_not_of(' '), first.find('m')) << "the first perk is taken first";
}

TEST(InputScriptTest, ABadLineIsNamed) {
  // A good line comes first, so the error has to count lines from one and name the second.
  for (const std::string bad : {"soon tap A", "-1 tap A", "1 tap Q", "1 hit A", "1 click 5", "1 tap A twice"})
    EXPECT_THAT([&] { InputScript("0 tap A\n" + bad, "moves.txt"); },
                testing::ThrowsMessage<DataError>(HasSubstr("moves.txt: line 2")))
        << bad;
}

}  // namespace
}  // namespace platform
