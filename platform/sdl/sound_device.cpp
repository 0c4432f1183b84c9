// Opening SDL_mixer's output and feeding it from the mixer.
#include "platform/sdl/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sound/mixer.h"

namespace platform {

// SDL counts both openings, so a second device shares the first.
SoundDevice::SoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  open_ = Mix_OpenAudioDevice(Mixer::kRate, AUDIO_F32SYS, 2, 512, nullptr, 0) == 0;
  // A driver that gave no device is let go, so that the silent one can be chosen later.
  if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice::~SoundDevice() {
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
