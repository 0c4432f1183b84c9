// Decoding WAV and OGG clips through SDL_mixer.
#include "platform/sound/samples.h"

#include <SDL_mixer.h>

#include <cstring>
#include <span>

#include "platform/sdl/owned.h"
#include "platform/sdl/sound_device.h"
#include "platform/sound/mixer.h"

namespace platform {
namespace {

// Clips become 16-bit values that keep the channels and rate they arrive with. readWav() passes on
// the format that the file names, while readOgg() lets SDL_mixer decode into the open device's
// format, stereo floats at Mixer::kRate. Both end in toSamples(), and a clip that cannot be read
// or converted comes back as empty Samples.
Samples toSamples(std::span<const Uint8> bytes, SDL_AudioFormat format, Uint8 channels, int rate) {
  SDL_AudioCVT convert;
  if (bytes.empty() || SDL_BuildAudioCVT(&convert, format, channels, rate, AUDIO_S16SYS, channels, rate) < 0)
    return {};
  Samples samples{.rate = rate, .channels = channels};
  // The conversion works in place and may need len_mult times the input on its way; the result is
  // cut to size below.
  samples.values.resize(bytes.size() * convert.len_mult / 2 + 1);
  convert.buf = static_cast<Uint8*>(std::memcpy(samples.values.data(), bytes.data(), bytes.size()));
  convert.len = static_cast<int>(bytes.size());
  if (SDL_ConvertAudio(&convert) != 0) return {};
  samples.values.resize(convert.len_cvt / 2);
  samples.values.shrink_to_fit();
  return samples;
}

}  // namespace

Samples readWav(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &length)) return {};
  const Owned<Uint8> owned(bytes);
  return toSamples({bytes, length}, format.format, format.channels, format.freq);
}

// SDL_mixer decodes only while a device is open. Unless the window has one, a silent one serves.
Samples readOgg(const std::string& path) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const SoundDevice device;
  // Reset as soon as the device has been opened, so that one opened later can be a real one.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
  return chunk ? toSamples({chunk->abuf, chunk->alen}, AUDIO_F32SYS, 2, Mixer::kRate) : Samples();
}

}  // namespace platform
