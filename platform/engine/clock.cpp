// The game clock's free functions: time, frame time, time scale and frame rate.
#include "platform/clock.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {
namespace {
// Reads and changes the current engine's clock for game code, narrowing its doubles to float, so
// an Engine must exist before any call.
Clock& gameClock() { return Engine::current().clock(); }
}  // namespace

float now() { return static_cast<float>(gameClock().now()); }
// Inside a fixed step the time that passes is the step's, whatever the frame took.
float frameTime() { return gameClock().inStep ? kStepTime : static_cast<float>(gameClock().frameTime); }
float unscaledNow() { return static_cast<float>(gameClock().unscaledTime); }
float unscaledFrameTime() { return static_cast<float>(gameClock().unscaledFrameTime); }
float timeScale() { return gameClock().scale; }
// A negative scale becomes 0, which stops scaled time rather than reversing it.
void setTimeScale(float scale) { gameClock().scale = std::max(0.f, scale); }
int targetFrameRate() { return gameClock().targetFrameRate; }
void setTargetFrameRate(int framesPerSecond) { gameClock().targetFrameRate = std::max(1, framesPerSecond); }

}  // namespace platform
