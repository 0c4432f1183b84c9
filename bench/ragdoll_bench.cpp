// What ragdolls in the air add to a step of the first level.
#include <benchmark/benchmark.h>

#include "hero/zekri_movement_script.h"
#include "platform/engine.h"

namespace game {
namespace {

// Three blast ragdolls high over the level, thrown again whenever one has come down.
void StepOfTheFirstLevel(benchmark::State& state) {
  const int ragdolls = static_cast<int>(state.range(0));
  Engine engine({.assetFolders = {ZEKRI_ASSETS}});
  engine.openScene("b1");
  for (int i = 0; i < 100; ++i) engine.runFrame(Clock::kStep);  // Past the fade-in.
  setTimeScale(1);  // The perk roulette that opens then would stop time.
  ZekriMovementScript& hero = *ZekriMovementScript::Instance();

  std::vector<Ref<Object>> thrown(ragdolls);
  const auto throwAll = [&] {
    for (int i = 0; i < ragdolls; ++i) {
      if (thrown[i]) thrown[i]->destroy();
      hero.noPos = {10.f + 6 * i, 990, 0};
      Object& copy = copyObject(*hero.ragdollExp, {10.f + 6 * i, 1000, 0});
      copy.send("NoRagdoll", hero.noPos);
      thrown[i] = copy;
    }
  };
  throwAll();
  int frames = 0;
  for (auto _ : state) {
    engine.runFrame(Clock::kStep);
    if (++frames % 400 == 0) {
      state.PauseTiming();
      throwAll();
      state.ResumeTiming();
    }
  }
  // Where the first one's head is when the runs end, to show that they were falling.
  if (ragdolls) state.counters["headY"] = thrown[0]->find("Head")->position().y;
}
BENCHMARK(StepOfTheFirstLevel)->Arg(0)->Arg(3)->ArgName("ragdolls");

}  // namespace
}  // namespace game
