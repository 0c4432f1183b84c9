// Game time, in seconds.
#pragma once

namespace platform {

constexpr float kStepTime = 0.02f;

// Scaled time since the program started. Inside a physics step: the time of that step.
float now();
// Scaled length of this frame. Inside a physics step: kStepTime.
float frameTime();
float unscaledNow();
float unscaledFrameTime();

// 0 stops physics steps, timed calls and scaled waits.
float timeScale();
void setTimeScale(float scale);
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

}  // namespace platform
