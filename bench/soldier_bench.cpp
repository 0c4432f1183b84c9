// What soldiers add to a level's step: 30 awake and chasing, 30 asleep, against the same level without.
#include <benchmark/benchmark.h>

#include "enemies/soldiers/linh_cam_2_kiem.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace game {
namespace {

constexpr int kSoldiers = 30;

enum class Crowd { None, Chasing, Asleep };

// The HP bars are the bulk of a soldier's cost, asleep or not; `bars` false shows the soldier's own.
std::string levelText(Crowd crowd, bool bars) {
  std::string text = R"({"objects": [{"template": "core/hub"}, {"template": "hero/hero", "position": [-10, 1.1]},
    {"template": "core/camera_rig"}, {"template": "core/backdrop"}, {"template": "core/effects"},
    {"template": "core/sounds"},
    {"name": "Floor", "layer": 9, "position": [0, -0.5], "components": {"BoxShape": {"size": [400, 1]}}})";
  for (int n = 0; crowd != Crowd::None && n < kSoldiers; ++n) {
    // Spread on both sides of where the hero stops walking in (x 0), each guarding the whole stretch.
    const float offset = static_cast<float>(n % 2 ? 3 + n : -3 - n), centre = crowd == Crowd::Asleep ? 100 : 0;
    text += joinText(R"(, {"template": "enemies/soldier", "position": [)", centre + offset, R"(, 0], "overrides": {
      "OutL": {"position": [)", -60 - offset, R"(, 0]}, "InL": {"position": [-2, 0]}, "InR": {"position": [2, 0]},
      "OutR": {"position": [)", 60 - offset, R"(, 0]},
      "Soldier": {"components": {"LinhCam2Kiem": {"watchDistance": 60}, "HealthBar": {"enabled": )",
                     bars ? "true" : "false", "}}}}}");
  }
  return text + "]}";
}

void stepLevel(benchmark::State& state, Crowd crowd, bool bars = true) {
  setLogSink([](Severity, const std::string&) {});
  Engine engine({.assetFolders = {ZEKRI_ASSETS}});
  engine.files().provide("scenes/bench.json", levelText(crowd, bars));
  if (!engine.openScene("bench")) return state.SkipWithError("the scene did not load");
  for (int frame = 0; frame < 150; ++frame) engine.runFrame(Clock::kStep);  // Walked in, seen, chased.
  int chasing = 0, awake = 0;  // Each iteration is one frame of one physics step.
  for (const Ref<LinhCam2Kiem>& soldier : findAllByType<LinhCam2Kiem>()) {
    chasing += soldier->canSeePlayer;
    awake += soldier->active;
  }
  for (auto _ : state) engine.runFrame(Clock::kStep);
  state.counters["awake"] = awake;
  state.counters["chasing"] = chasing;
  setLogSink({});
}

void LevelWithoutSoldiers(benchmark::State& state) { stepLevel(state, Crowd::None); }
void LevelWith30SoldiersChasing(benchmark::State& state) { stepLevel(state, Crowd::Chasing); }
void LevelWith30SoldiersAsleep(benchmark::State& state) { stepLevel(state, Crowd::Asleep); }
void LevelWith30SoldiersChasingWithoutBars(benchmark::State& state) { stepLevel(state, Crowd::Chasing, false); }
void LevelWith30SoldiersAsleepWithoutBars(benchmark::State& state) { stepLevel(state, Crowd::Asleep, false); }
BENCHMARK(LevelWithoutSoldiers);
BENCHMARK(LevelWith30SoldiersChasing);
BENCHMARK(LevelWith30SoldiersAsleep);
BENCHMARK(LevelWith30SoldiersChasingWithoutBars);
BENCHMARK(LevelWith30SoldiersAsleepWithoutBars);

}  // namespace
}  // namespace game
