// A component that writes down everything the engine does to it.
#pragma once

#include "platform/event_list.h"
#include "tests/support/engine_test.h"

namespace platform {

// Writes engine callbacks and calls by name into one static string that all probes share, so a
// test can compare the order of events as text. The callbacks and the Take methods go through
// note, which adds the object's name and the event, and the per-frame callbacks do so only while
// traceFrames is set. The fixture opens objects that carry a probe, and takeTrace hands the text
// over and empties it, so each check sees only what came since the last one.
struct ProbeTuning {
  enum class Mood { Calm, Wild };
  Mood mood = Mood::Calm;
  float speed = 1;

  std::string problem() const { return speed < 0 ? "\"speed\" must not be negative" : ""; }
};

class Probe : public Component {
 public:
  static inline std::string trace;

  int number = 0, counter = 0;
  Color color;
  Ref<Object> target;
  std::vector<Ref<Probe>> others;
  ProbeTuning tuning;
  Shared<ProbeTuning> shared;
  EventList event;

  bool traceFrames = false;
  std::function<void()> whenStarted = [] {}, whenStepped = [] {}, whenPinged = [] {};

  void note(const std::string& what) {
    // One space goes between entries and none in front, so a ping on a and then b being enabled
    // read "a.Ping b.enable".
    trace += joinText(trace.empty() ? "" : " ", object().name(), '.', what);
  }

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override {
    note("start");
    whenStarted();
  }
  void onStep() override {
    if (traceFrames) note("step");
    whenStepped();
  }
  void onFrame() override {
    if (traceFrames) note("frame");
  }
  void onAfterFrame() override {
    if (traceFrames) note("after");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void Ping() {
    note("Ping");
    whenPinged();
  }
  void TakeInt(int value) { note(joinText("int=", value)); }
  void TakeFloat(float value) { note(joinText("float=", value)); }
  void TakeTexts(const std::string& first, const std::string& second) { note("texts=" + first + second); }
  void TakeVec2(Vec2 value) { note(joinText("vec2=", value.x, ',', value.y)); }
  void TakeVec3(Vec3 value) { note(joinText("vec3=", value.x, ',', value.y, ',', value.z)); }
  void TakeObject(Ref<Object> value) { note("object=" + (value ? value->name() : "none")); }
  // The wait is taken by value, so it lives in the routine's own frame until the ping after it.
  Routine PingAfter(Wait wait) {
    co_await wait;
    Ping();
  }
  Routine PingTwice(float gap) {
    Ping();
    co_await waitSeconds(gap);
    Ping();
  }
};

class ProbeTest : public EngineTest {
 protected:
  // The trace is static and outlives a test, so what an earlier test left must go before this one
  // starts.
  ProbeTest() { takeTrace(); }
  std::string takeTrace() { return std::exchange(Probe::trace, {}); }
  Probe& probe(const std::string& path) { return component<Probe>(path); }

  void openProbes(const std::vector<std::string>& names) {
    std::string objects;
    // Names are pasted into the JSON unescaped, so they must not hold quotes or backslashes.
    for (const std::string& name : names)
      objects +=
          joinText(objects.empty() ? "" : ",", R"({"components": {"Probe": {}}, "name": ")", name, "\"}");
    openObjects(objects);
  }
  // The same, with their start behind them and the trace empty.
  void startProbes(const std::vector<std::string>& names) {
    openProbes(names);
    runFrames(1);
    takeTrace();
  }
};

}  // namespace platform
