// What a frame costs in the first level and in longer and fuller ones, measured in turns in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/box2d/world.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/scene.h"

namespace platform {
namespace {

constexpr double kFrameTime = 1.0 / 60;
// Where and when the crossing ends: on the seat.
constexpr double kCrossingEnd = 32;
constexpr float kSeatX = 108.5f;
// The first level's solution script runs at 120 frames a second; by 34 s the hero is past the tower.
constexpr double kSolutionFrameTime = 1.0 / 120;
constexpr float kPastTheTowerX = 100;

// Each plays the same crossing of the first level, and is timed from `from` to `to` seconds. Time
// stands still while the perk roulette is open, until 2 s; the tumbling crates then have fallen for 1 s,
// and the resting ones settle by 4 s.
struct Case {
  const char* label;
  const char* scene;
  double from, to;
  const char* reference;  // The case it is compared with.
  // Played with the first level's own solution script (tests/levels/b1.txt) instead of the crossing.
  bool solution = false;
};

constexpr Case kCases[] = {
    {"b1", "b1", 4, 32, nullptr},
    {"long", "b1_long", 4, 32, "b1"},
    {"crates_at_rest", "b1_crates", 4, 32, "b1"},
    {"b1_start", "b1", 2, 4, nullptr},
    {"crates_tumbling", "b1_tumbling", 2, 4, "b1_start"},
    // The soldiers soon kill the hero, so this one ends early and has no seat to reach.
    {"b1_early", "b1", 4, 14, nullptr},
    {"long_30_soldiers", "b1_long_soldiers", 4, 14, "b1_early"},
    // The first level as it is now, streamed, and 2, 5 and 10 times over with its soldiers
    // (tools/make_long_levels.py), streamed as b1 is and without streaming (whole).
    {"solved", "b1", 4, 34, nullptr, true},
    {"whole", "b1_x1_whole", 4, 34, "solved", true},
    {"x2", "b1_x2", 4, 34, "solved", true},
    {"x5", "b1_x5", 4, 34, "solved", true},
    {"x10", "b1_x10", 4, 34, "solved", true},
    // The level set, each without streaming and as a ratio to the first level: ten times over, with
    // 100 crates at rest far below it, ten times over with 30 more soldiers patrolling far ahead, and ten
    // times over with the moving platforms past the first stretch standing still.
    {"x10_whole", "b1_x10_whole", 4, 34, "whole", true},
    {"crates_whole", "b1_x1_crates", 4, 34, "whole", true},
    {"x10_awake_whole", "b1_x10_awake", 4, 34, "whole", true},
    {"x10_still_whole", "b1_x10_still", 4, 34, "whole", true},
};

std::string readText(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Cost {
  double frame = 0, box2d = 0;  // Microseconds a frame: all of it, and Box2D's own steps.
};

// Nothing if the scene did not load or the hero did not get where he should.
std::optional<Cost> frameCost(const Case& run, const std::string& script) {
  const double frame = run.solution ? kSolutionFrameTime : kFrameTime;
  Engine engine({.assetFolders = {ZEKRI_BENCH_ASSETS, ZEKRI_ASSETS}});
  if (!engine.openScene(run.scene)) return std::nullopt;
  InputScript input(script, run.solution ? "b1.txt" : "b1_crossing.txt");
  double box2d = 0;
  auto playUntil = [&](double seconds) {
    std::uint64_t frames = 0;
    while (engine.clock().unscaledTime + frame <= seconds + Clock::kSlack) {
      input.playUntil(engine.clock().unscaledTime + frame, platform::input());
      const std::uint64_t steps = engine.clock().steps;
      engine.runFrame(frame);
      if (engine.clock().steps != steps) box2d += box2d::world().stepSeconds * 1e6;
      ++frames;
    }
    return frames;
  };
  playUntil(run.from);
  box2d = 0;
  const auto start = std::chrono::steady_clock::now();
  const auto frames = static_cast<double>(playUntil(run.to));
  const double cost =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  const float heroX = findByTag("Player")->position().x;
  const bool arrived = run.solution ? heroX > kPastTheTowerX : run.to < kCrossingEnd || std::abs(heroX - kSeatX) <= 1;
  if (!arrived) {
    std::fprintf(stderr, "%s: the hero is at x %.1f\n", run.scene, static_cast<double>(heroX));
    return std::nullopt;
  }
  return Cost{cost / frames, box2d / frames};
}

// The machine is shared, so each case keeps its best round.
void LevelFrames(benchmark::State& state) {
  const std::string crossing = readText(ZEKRI_BENCH_ASSETS "/b1_crossing.txt");
  const std::string solution = readText(ZEKRI_BENCH_ASSETS "/../../tests/levels/b1.txt");
  if (crossing.empty() || solution.empty()) return state.SkipWithError("a script is missing");
  std::map<std::string, Cost> best;
  for (auto _ : state)
    for (const Case& run : kCases) {
      const std::optional<Cost> cost = frameCost(run, run.solution ? solution : crossing);
      // The crossing was written for an earlier first level, and its copies; where it no longer
      // arrives, that case is left out.
      if (!cost) continue;
      auto [entry, added] = best.try_emplace(run.label, *cost);
      if (!added && cost->frame < entry->second.frame) entry->second = *cost;
    }
  for (const Case& run : kCases) {
    const std::string label = run.label;
    if (!best.contains(label)) continue;
    state.counters[label + "_us"] = best[label].frame;
    state.counters[label + "_box2d_us"] = best[label].box2d;
    if (run.reference && best.contains(run.reference)) state.counters[label + "_ratio"] = best[label].frame / best[run.reference].frame;
  }
  // What streaming saves in the long level.
  if (best.contains("x10") && best.contains("x10_whole"))
    state.counters["x10_streamed_over_whole"] = best["x10"].frame / best["x10_whole"].frame;
}
BENCHMARK(LevelFrames)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
