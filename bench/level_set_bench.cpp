// What every level costs: how long its scene takes to load, and how many times faster than real time it
// runs headless under the seeded random player, whose running and fighting wake the enemies near him.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <regex>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/input_script.h"

namespace platform {
namespace {

constexpr double kFrameTime = 1.0 / 120;
constexpr double kPlayed = 30;

struct Level {
  int number;
  std::string scene;
};

std::vector<Level> levels() {
  const std::regex name("b([0-9]+)\\.json");
  std::vector<Level> found;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZEKRI_ASSETS) / "scenes")) {
    const std::string file = entry.path().filename();
    if (std::smatch match; std::regex_match(file, match, name))
      found.push_back({std::stoi(match[1]), "b" + match[1].str()});
  }
  std::sort(found.begin(), found.end(), [](const Level& a, const Level& b) { return a.number < b.number; });
  return found;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Counters per level: its load in ms and its speed as a multiple of real time; the machine is shared,
// so each keeps its best round. "slowest_*" are the worst of all levels.
void EveryLevel(benchmark::State& state) {
  std::map<std::string, std::pair<double, double>> best;  // load ms, speed
  for (auto _ : state)
    for (const Level& level : levels()) {
      Engine engine({.assetFolders = {ZEKRI_ASSETS}});
      const auto start = std::chrono::steady_clock::now();
      if (!engine.openScene(level.scene)) return state.SkipWithError((level.scene + ": did not load").c_str());
      const double load = millisecondsSince(start);
      InputScript player = InputScript::random(level.number, kPlayed);
      const auto running = std::chrono::steady_clock::now();
      while (engine.clock().unscaledTime + kFrameTime <= kPlayed + Clock::kSlack) {
        player.playUntil(engine.clock().unscaledTime + kFrameTime, input());
        engine.runFrame(kFrameTime);
      }
      const double speed = kPlayed * 1000 / millisecondsSince(running);
      auto [entry, added] = best.try_emplace(level.scene, load, speed);
      entry->second = {std::min(entry->second.first, load), std::max(entry->second.second, speed)};
    }
  double slowestLoad = 0, slowestSpeed = std::numeric_limits<double>::infinity();
  for (const auto& [scene, cost] : best) {
    state.counters[scene + "_load_ms"] = cost.first;
    state.counters[scene + "_speed_x"] = cost.second;
    slowestLoad = std::max(slowestLoad, cost.first);
    slowestSpeed = std::min(slowestSpeed, cost.second);
  }
  state.counters["slowest_load_ms"] = slowestLoad;
  state.counters["slowest_speed_x"] = slowestSpeed;
}
BENCHMARK(EveryLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
