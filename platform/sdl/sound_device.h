// The sound device.
#pragma once

namespace platform {

// SDL_mixer's output, open while this lives: stereo floats at Mixer::kRate.
class SoundDevice {
 public:
  SoundDevice();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // When it is not, SDL_GetError() says why.
  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace platform
