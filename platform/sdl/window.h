// The game's window, with its keyboard, pointers and sound device. It must not outlive the engine.
#pragma once

#include <chrono>

#include "platform/sdl/canvas.h"
#include "platform/sdl/sound_device.h"

namespace platform {

class Window {
 public:
  // Throws when there is no screen to open it on. Without a sound device it only warns.
  Window();
  ~Window();

  // Sleeps until the next frame is due, and gives the seconds since the last one.
  double awaitFrame(int framesPerSecond);
  // Hands what the player did to input(); closing the window asks the engine to quit.
  void takeEvents();
  Canvas& canvas() { return canvas_; }

 private:
  using WallClock = std::chrono::steady_clock;
  struct Sdl {
    ~Sdl() { SDL_Quit(); }
  };

  Sdl sdl_;
  Owned<SDL_Window> window_;
  Canvas canvas_;
  SoundDevice soundDevice_;
  WallClock::time_point lastFrame_ = WallClock::now(), due_ = lastFrame_;
};

}  // namespace platform
