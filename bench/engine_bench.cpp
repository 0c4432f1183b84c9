// What the engine's calls by name cost.
#include <benchmark/benchmark.h>

#include "platform/engine/scheduler.h"
#include "platform/describe.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace platform {
namespace {

// Counts the calls that reach it and does nothing else, so the three benchmarks time the engine's
// own work in finding, scheduling and resuming rather than the work called.
struct HitCounter : Component {
  int hits = 0;

  void Hit(Vec2) { ++hits; }
  Routine CountSteps() {
    for (;; ++hits) co_await nextStep();
  }
};

COMPONENT(HitCounter) { OPERATIONS(Hit); }

constexpr int kBatch = 100;

void MessageByName(benchmark::State& state) {
  Engine engine({});
  Object& target = createObject("target");
  target.add<HitCounter>();
  for (auto _ : state) target.send("Hit", Vec2{1, 2});
}
BENCHMARK(MessageByName);

// Scheduling one and firing it.
void TimedCall(benchmark::State& state) {
  Engine engine({});
  HitCounter& counter = createObject("target").add<HitCounter>();
  while (state.KeepRunningBatch(kBatch)) {
    // KeepRunningBatch counts 100 iterations a pass, so the reported time is for one call; the
    // delay of 0 lets runDueCalls below fire the whole batch.
    for (int i = 0; i < kBatch; ++i) counter.callAfter("Hit", 0);
    engine.scheduler().runDueCalls();
  }
}
BENCHMARK(TimedCall);

void RoutineResume(benchmark::State& state) {
  Engine engine({});
  HitCounter& counter = createObject("target").add<HitCounter>();
  // CountSteps loops for ever, so these 100 routines are started once, outside the timing.
  for (int i = 0; i < kBatch; ++i) counter.run(counter.CountSteps());
  while (state.KeepRunningBatch(kBatch)) engine.scheduler().resumeRoutines(Scheduler::Moment::AfterStep);
}
BENCHMARK(RoutineResume);

}  // namespace
}  // namespace platform
