// The game's command line: its options, their checks, and the run itself.
#include "platform/runner.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <type_traits>

#include "platform/engine.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/sdl/window.h"
#include "platform/store.h"

namespace platform {
namespace {

// Reads the command line into Options, checks what can be checked early, then runs the engine
// frame by frame until a limit, a signal or the game ends it. runProgram hands the words to
// parseOptions and the result to play, which builds the script, the engine and, unless headless,
// the window, in that order. Dumps and screenshots wait in lists sorted by time and are removed
// once made, so whatever is left at the end was missed and makes the run fail. Problems travel up
// as exceptions, which runProgram turns into exit codes.
constexpr const char* kUsage = R"(Usage: zekri [options]
  --headless          run without window or sound, as fast as possible; it needs
                      --seconds or --frames to end, and keeps nothing without --save
  --scene NAME        the first scene
  --assets DIR        where the game's content is
  --save PATH         the save file (:memory: keeps nothing)
  --seed N            seed of the random numbers
  --fps N             frames per second, instead of the rate the game asks for (120)
  --seconds S         stop after S seconds
  --frames N          stop after N frames
  --input FILE        play an input script
  --random-input N    play a made-up player instead, the same for the same seed N
  --dump-at T1,T2,... print the scene as a line of JSON at these times
  --screenshot FILE@T write the frame at time T as a PNG; may be given several times
  --dump-store        print the saved values as JSON at exit
)";

// Kept apart from other errors so that runProgram can add the usage text and return 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  bool help = false, headless = false, dumpStore = false;
  std::string assets;
  std::optional<std::string> scene, save, inputFile;
  std::optional<std::uint64_t> seed, randomInput;
  std::optional<int> fps;
  // Without a limit these defaults are never reached, so the loop needs no separate case for them.
  double seconds = std::numeric_limits<double>::infinity();
  std::uint64_t frames = std::numeric_limits<std::uint64_t>::max();
  // Sorted, so the earliest time is always at the front; equal times are kept and each gets its
  // own dump.
  std::multiset<double> dumpTimes;
  std::multimap<double, std::string> screenshots;
};

template <class Number>
Number parseNumber(const std::string& option, const std::string& text, Number least = 0) {
  Number number{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  // A whole number too big for its type, even one written with an exponent, is out of range.
  double written = 0;
  if constexpr (std::is_integral_v<Number>)
    if (error != std::errc() || stop != end) {
      // Reads the text again as a floating-point number. For an int, 1e30 is whole and above the
      // maximum, so it is reported as out of range; 1.5 and 1e3 fall through to the message about
      // the needed number.
      const auto [wholeStop, wholeError] = std::from_chars(text.data(), end, written);
      if (wholeStop == end && wholeError == std::errc() && written == std::floor(written) &&
          written > static_cast<double>(std::numeric_limits<Number>::max()))
        error = std::errc::result_out_of_range, stop = end;
    }
  if (error == std::errc::result_out_of_range && stop == end)
    throw UsageError(joinText(option, ": ", text, " is out of range"));
  // Written as a negated >= so that NaN, which compares false with everything, is refused too.
  // Text left over after the number is an error as well.
  if (error != std::errc() || stop != end || !(number >= least))
    throw UsageError(joinText(option, " needs a number from ", least, " up, not \"", text, '"'));
  return number;
}

Options parseOptions(const std::vector<std::string>& arguments, const std::string& defaultAssets) {
  Options options{.assets = defaultAssets};
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    const std::string& option = *word;
    // Moves on to the next word and returns it, so it must be called once per option that takes a
    // value. option still refers to the earlier word.
    auto value = [&]() -> const std::string& {
      if (++word == arguments.end() || word->empty()) throw UsageError(option + " needs a value");
      return *word;
    };
    if (option == "--help") {
      options.help = true;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--scene") {
      options.scene = value();
    } else if (option == "--assets") {
      options.assets = value();
    } else if (option == "--save") {
      options.save = value();
    } else if (option == "--seed") {
      options.seed = parseNumber<std::uint64_t>(option, value());
    } else if (option == "--fps") {
      options.fps = parseNumber<int>(option, value(), 1);
    } else if (option == "--seconds") {
      options.seconds = parseNumber<double>(option, value());
    } else if (option == "--frames") {
      options.frames = parseNumber<std::uint64_t>(option, value());
    } else if (option == "--input") {
      options.inputFile = value();
    } else if (option == "--random-input") {
      options.randomInput = parseNumber<std::uint64_t>(option, value());
    } else if (option == "--dump-at") {
      std::istringstream times(value());
      // An empty entry, as in 1,,2, is not a number and is refused by parseNumber.
      for (std::string time; std::getline(times, time, ',');)
        options.dumpTimes.insert(parseNumber<double>(option, time));
    } else if (option == "--screenshot") {
      const std::string& shot = value();
      const std::size_t mark = shot.rfind('@');
      if (mark == 0 || mark == shot.npos) throw UsageError(option + " needs FILE@T");
      options.screenshots.emplace(parseNumber<double>(option, shot.substr(mark + 1)), shot.substr(0, mark));
    } else if (option == "--dump-store") {
      options.dumpStore = true;
    } else {
      throw UsageError("unknown option " + option);
    }
  }
  if (options.inputFile && options.randomInput) throw UsageError("--input and --random-input do not go together");
  return options;
}

// What can be known to fail before the run starts.
void checkOptions(const Options& options) {
  namespace fs = std::filesystem;
  // The error_code form reports a failed look-up as false and does not throw, so the message below
  // is the one shown.
  if (std::error_code missing; !fs::is_directory(options.assets, missing))
    throw std::runtime_error(joinText("--assets ", options.assets, ": no such folder"));
  for (const auto& [time, file] : options.screenshots) {
    // Made absolute first, because a bare file name has no parent folder to check.
    const fs::path folder = fs::absolute(file).parent_path();
    if (std::error_code missing; !fs::is_directory(folder, missing) || access(folder.c_str(), W_OK) != 0)
      throw std::runtime_error(joinText(file, ": cannot write into the folder ", folder.native()));
  }
  // A headless run's end is known when its length or its frame rate is given.
  double end = options.seconds;
  // For example, 600 frames at 120 per second end at 5 s. With a window the frames follow real
  // time, so no end can be worked out from their number.
  if (options.headless && options.fps && options.frames != std::numeric_limits<std::uint64_t>::max())
    end = std::min(end, static_cast<double>(options.frames) / *options.fps);
  auto checkTime = [&](const std::string& what, double time) {
    // A time equal to the end is allowed, as play makes its dumps before it tests for the end.
    if (time > end + Clock::kSlack)
      throw std::runtime_error(joinText(what, ": the run ends before that, at ", end, " s"));
  };
  for (double time : options.dumpTimes) checkTime(joinText("--dump-at ", time), time);
  for (const auto& [time, file] : options.screenshots) checkTime(joinText(file, '@', time), time);
}

InputScript readScript(const Options& options) {
  // A made-up player plays for as long as the run, or an hour.
  if (options.randomInput) return InputScript::random(*options.randomInput, std::min(options.seconds, 3600.0));
  const std::optional<std::string>& path = options.inputFile;
  if (!path) return {};
  std::ifstream file(*path);
  // Opening a folder as a file can succeed on some systems, so that case is tested separately.
  if (!file || std::filesystem::is_directory(*path))
    throw DataError(*path + ": cannot open the input script");
  return InputScript(joinText(file.rdbuf()), *path);
}

// The signal handler does nothing but set this, as little else is allowed there; the loop in play
// looks at it between frames.
volatile std::sig_atomic_t interrupted = 0;

void runFrame(Engine& engine, int framesPerSecond, InputScript& script, std::optional<Window>& window) {
  // With a window the frame takes the time awaitFrame measures; without one it has a fixed length
  // and does not wait, so a headless run repeats exactly in its timing.
  const double seconds = window ? window->awaitFrame(framesPerSecond) : 1.0 / framesPerSecond;
  if (window) window->takeEvents();
  // Events due by the end of this frame must be queued before engine.runFrame, which takes them
  // from the queue at its start. The script follows unscaled time, so it goes on while the game is
  // paused.
  script.playUntil(engine.clock().unscaledTime + seconds, input());
  engine.runFrame(seconds, [&] {
    if (window) window->canvas().showFrame();
  });
}

int play(Options options) {
  checkOptions(options);
  InputScript script = readScript(options);
  // Tests and benchmarks run headless, and must never touch the player's save.
  const std::string save = options.save       ? *options.save
                           : options.headless ? Store::kInMemory
                                              : defaultSavePath();
  // A headless run without --seed uses 1 and so gets the same random numbers each time; a run with
  // a window gets a fresh seed.
  Engine engine({.assetFolders = {options.assets},
                 .savePath = save,
                 .seed = options.seed.value_or(options.headless ? 1 : std::random_device()())});
  // Without --scene the first scene comes from the game's data. The error is thrown anew with the
  // folder in front, since a wrong --assets is a likely cause.
  if (!options.scene)
    options.scene = [&] {
      try {
        return engine.files().json("data/game.json").member("bootScene").toText();
      } catch (const DataError& error) {
        throw DataError(joinText("--assets ", options.assets, ": ", error.what()));
      }
    }();
  if (!engine.openScene(*options.scene)) return 1;
  // Declared after the engine and so destroyed before it.
  std::optional<Window> window;
  if (!options.headless) window.emplace();

  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
  const Clock& clock = engine.clock();
  // The slack absorbs rounding: many added frames of 1/120 s may end slightly short of a whole
  // second.
  auto reached = [&](double time) { return time <= clock.unscaledTime + Clock::kSlack; };
  while (true) {
    // Dumps and screenshots come before the test for the end, so one asked for at time 0 or at the
    // very end is still made. Several that fall due in the same frame are all made from the same
    // state.
    for (auto& times = options.dumpTimes; !times.empty() && reached(*times.begin());
         times.erase(times.begin()))
      std::cout << engine.dumpScene() << std::endl;
    for (auto& shots = options.screenshots; !shots.empty() && reached(shots.begin()->first);
         shots.erase(shots.begin()))
      writePng(window ? window->canvas().captureFrame() : captureFrame(), shots.begin()->second);
    if (interrupted || engine.quitRequested() || reached(options.seconds) || clock.frames >= options.frames)
      break;
    // The game's own rate is read anew for each frame, so a change made during play takes effect;
    // --fps overrides it.
    runFrame(engine, options.fps.value_or(clock.targetFrameRate), script, window);
  }
  if (options.dumpStore) std::cout << engine.dumpStore() << std::endl;
  for (const auto& [time, file] : options.screenshots) logError(file, ": the run ended before ", time, " s");
  for (double time : options.dumpTimes) logError("--dump-at ", time, ": the run ended before it");
  // The save comes first in the condition, so it is attempted even when a dump or screenshot was
  // missed.
  return engine.store().save() && options.screenshots.empty() && options.dumpTimes.empty() ? 0 : 1;
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments, const std::string& defaultAssets) {
  try {
    const Options options = parseOptions(arguments, defaultAssets);
    // parseOptions has read the whole line by now, so --help next to a wrong option still reports
    // the error.
    if (!options.help) return play(options);
    std::cout << kUsage;
    return 0;
  } catch (const UsageError& error) {
    logError(error.what(), "\n", kUsage);
    return 2;
  } catch (const std::exception& error) {
    logError(error.what());
    return 1;
  }
}

}  // namespace platform
