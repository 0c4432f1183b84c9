// The engine: its facilities, and the order of a frame and of a physics step.
#include "platform/engine.h"

#include "platform/box2d/world.h"
#include "platform/engine/scene_state.h"
#include "platform/engine/scheduler.h"
#include "platform/input.h"
#include "platform/sound/mixer.h"
#include "platform/ui/layout.h"

namespace platform {
namespace {
// After a stall the game slows down rather than running ever more steps to catch up.
constexpr int kMostStepsPerFrame = 8;
}  // namespace

// The initialisers read settings_, since the parameter has been moved from; settings_ must stay
// declared before the members that use it. current_ is set last, so no member may rely on it while
// being built.
Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)),
      random_(settings_.seed),
      store_(settings_.savePath),
      files_(settings_.assetFolders),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      scene_(std::make_unique<Scene>()) {
  if (current_) throw std::logic_error("only one engine can exist at a time");
  current_ = this;
}

Engine::~Engine() {
  // The scene goes first, while the scheduler, the facilities and current_ are still there for
  // whatever its clearing runs. Facilities then go in the reverse of the order they were added.
  scene_->clear();
  scheduler_.reset();
  while (!facilities_.empty()) facilities_.pop_back();
  store_.save();
  current_ = nullptr;
}

bool Engine::openScene(const std::string& name) { return scene_->open(name); }

// Input is settled before the steps, so all steps of one frame start from the same keys. Drawing
// comes after the Animate phase and shows its results.
void Engine::runFrame(double seconds, const std::function<void()>& draw) {
  advanceClock(seconds);
  input().beginFrame();
  routePointers();
  while (clock_.scale > 0 && clock_.stepTime() + Clock::kStep <= clock_.time + Clock::kSlack) runStep();
  scene_->run(Scene::Phase::Frame);
  scheduler_->runDueCalls();
  scheduler_->resumeRoutines(Scheduler::Moment::Frame);
  scene_->run(Scene::Phase::AfterFrame);
  scene_->run(Scene::Phase::Animate);
  mixer().update();
  if (draw) draw();
  scheduler_->resumeRoutines(Scheduler::Moment::FrameEnd);
  scene_->endFrame();
}

void Engine::advanceClock(double seconds) {
  ++clock_.frames;
  clock_.unscaledFrameTime = seconds;
  clock_.unscaledTime += seconds;
  // At a scale of 2, a frame of 0.01 s moves the game by 0.02 s, while unscaledTime moves by 0.01
  // s.
  clock_.frameTime = std::min(seconds * clock_.scale, kMostStepsPerFrame * Clock::kStep);
  clock_.time += clock_.frameTime;
}

void Engine::runStep() {
  ++clock_.steps;
  // Object::noteMove records movement for gliding only while this is set.
  clock_.inStep = true;
  scene_->run(Scene::Phase::Step);
  box2d::world().step();
  scheduler_->resumeRoutines(Scheduler::Moment::AfterStep);
  clock_.inStep = false;
}

std::size_t Engine::newFacilitySlot() {
  // Shared by the whole process, so numbers keep rising when a later engine is built.
  static std::size_t slots = 0;
  return slots++;
}

void Engine::addFacility(std::size_t slot, std::shared_ptr<void> facility) {
  // The list never shrinks: slot 3 in a list of length 1 makes it 4 long, with null in the gap.
  facilitySlots_.resize(std::max(facilitySlots_.size(), slot + 1));
  facilitySlots_[slot] = facility.get();
  facilities_.push_back(std::move(facility));
}

Store& store() { return Engine::current().store(); }

}  // namespace platform
