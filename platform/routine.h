// Waiting routines: coroutines that a component starts with run() and the engine resumes.
//
//   Routine Door::OpenLater(float delay) {
//     co_await waitSeconds(delay);
//     Open();
//   }
//
// Take parameters by value and hold objects through Ref: anything may be gone after a wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace platform {

struct Wait {
  enum class For { Seconds, UnscaledSeconds, NextFrame, FrameEnd, NextStep };
  For kind = For::NextFrame;
  float seconds = 0;
};

inline Wait waitSeconds(float seconds) { return {Wait::For::Seconds, seconds}; }
inline Wait waitUnscaledSeconds(float seconds) { return {Wait::For::UnscaledSeconds, seconds}; }
inline Wait nextFrame() { return {Wait::For::NextFrame}; }
inline Wait frameEnd() { return {Wait::For::FrameEnd}; }
inline Wait nextStep() { return {Wait::For::NextStep}; }

// Names one started routine, to stop it. None names no routine.
enum class RoutineId : std::uint64_t { None };

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace platform
