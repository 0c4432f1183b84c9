#include "platform/sound/samples.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "platform/sdl/owned.h"

namespace platform {

Samples readWav(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &length)) return {};
  const Owned<Uint8> owned(bytes);
  SDL_AudioCVT convert;
  if (length == 0 || SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS,
                                       format.channels, format.freq) < 0)
    return {};
  Samples samples{.rate = format.freq, .channels = format.channels};
  samples.values.resize(std::size_t{length} * convert.len_mult / 2 + 1);
  convert.buf = static_cast<Uint8*>(std::memcpy(samples.values.data(), bytes, length));
  convert.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&convert) != 0) return {};
  samples.values.resize(convert.len_cvt / 2);
  return samples;
}

Samples readOgg(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return {};
  Samples samples{.rate = static_cast<int>(ov_info(&file, 0)->rate), .channels = ov_info(&file, 0)->channels};
  std::int16_t block[4096];
  long length = 0;
  while ((length = ov_read(&file, reinterpret_cast<char*>(block), sizeof block,
                           SDL_BYTEORDER == SDL_BIG_ENDIAN, sizeof *block, true, nullptr)) > 0)
    samples.values.insert(samples.values.end(), block, block + length / 2);
  ov_clear(&file);
  return length < 0 ? Samples() : samples;
}

}  // namespace platform
