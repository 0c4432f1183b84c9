#include "platform/sdl/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sound/mixer.h"

namespace platform {

// SDL counts both openings, so a second device shares the first.
SoundDevice::SoundDevice()
    : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
      open_(started_ && Mix_OpenAudioDevice(Mixer::kRate, AUDIO_F32SYS, 2, 512, nullptr, 0) == 0) {}

SoundDevice::~SoundDevice() {
  if (open_) Mix_CloseAudio();
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
