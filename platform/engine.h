// The engine itself, for programs and tests that run it. Game classes use the facility headers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data.h"
#include "platform/random.h"
#include "platform/store.h"

namespace platform {

class Scene;
class Scheduler;

struct EngineSettings {
  std::vector<std::filesystem::path> assetFolders;
  std::string savePath = Store::kInMemory;
  std::uint64_t seed = 1;
};

struct Clock {
  double time = 0, unscaledTime = 0;  // Of this frame.
  double frameTime = 0, unscaledFrameTime = 0;
  std::uint64_t frames = 0, steps = 0;  // Begun so far.
  bool inStep = false;
  float scale = 1;
  int targetFrameRate = 60;

  static constexpr double kStep = 0.02;
  // Sums of frame times are inexact; a deadline counts as reached this much early.
  static constexpr double kSlack = 1e-6;

  double stepTime() const { return static_cast<double>(steps) * kStep; }
  double now() const { return inStep ? stepTime() : time; }
};

// One at a time: the facility headers' free functions act on the engine that exists.
class Engine {
 public:
  explicit Engine(EngineSettings settings);
  // Destroys the scene and saves the store.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current() { return *current_; }

  // Loads a scene at once, between frames. False (and logged) when its file is missing or bad.
  bool openScene(const std::string& name);
  // Runs one frame of that many unscaled seconds; `draw` is called when the frame is ready to show.
  void runFrame(double seconds, const std::function<void()>& draw = {});

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // The scene as one line of JSON.
  std::string dumpScene();
  std::string dumpStore();

  const EngineSettings& settings() const { return settings_; }
  Clock& clock() { return clock_; }
  RandomSequence& random() { return random_; }
  Store& store() { return store_; }
  AssetFiles& files() { return files_; }
  Scene& scene() { return *scene_; }
  Scheduler& scheduler() { return *scheduler_; }

  // The one T of this engine (physics world, input, mixer, ...): made at first use, and destroyed
  // after the scene, newest first.
  template <class T>
  T& facility() {
    const std::size_t slot = slotOf<T>();
    if (slot >= facilitySlots_.size() || !facilitySlots_[slot]) addFacility(slot, std::make_shared<T>());
    return *static_cast<T*>(facilitySlots_[slot]);
  }
  // Makes the T afresh, in the old one's place in the order they are destroyed.
  template <class T>
  void renewFacility() {
    void* old = &facility<T>();
    for (std::shared_ptr<void>& held : facilities_)
      if (held.get() == old) {
        held.reset();
        held = std::make_shared<T>();
        facilitySlots_[slotOf<T>()] = held.get();
      }
  }

 private:
  static std::size_t newFacilitySlot();
  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = newFacilitySlot();
    return slot;
  }
  void addFacility(std::size_t slot, std::shared_ptr<void> facility);
  void advanceClock(double seconds);
  void runStep();

  static inline Engine* current_ = nullptr;

  EngineSettings settings_;
  Clock clock_;
  RandomSequence random_;
  Store store_;
  AssetFiles files_;
  std::vector<void*> facilitySlots_;
  std::vector<std::shared_ptr<void>> facilities_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Scene> scene_;
  bool quitRequested_ = false;
};

}  // namespace platform
