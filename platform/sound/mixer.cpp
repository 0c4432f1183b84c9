// Mixing the sounds that play, with their pitch, volume and distance.
#include "platform/sound/mixer.h"

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/sound/samples.h"

namespace platform {
namespace {

// Playing sounds are voices, which are added up into stereo floats. Speakers add and remove
// voices, update() copies each speaker's settings into its voices once a frame, and mix() reads
// those copies on the device's thread, with the mutex guarding the list between the two. Time
// moves in one place: in mix() with a device, in update() without. Distance is measured in the
// plane, so with range 10 a speaker 4 away is heard at 0.6.
float shareHeard(const Speaker& speaker) {
  const Ref<Camera> camera = speaker.range > 0 ? mainCamera() : nullptr;
  if (!camera) return 1;
  const float distance = (speaker.object().position() - camera->object().position()).xy().length();
  return std::max(0.f, 1 - distance / speaker.range);
}

}  // namespace

bool Mixer::Voice::advance(double by) {
  seconds += by * pitch;
  if (seconds < samples->seconds()) return true;
  // The overrun is kept, so a loop stays in time: a 2-second clip at 1.9, moved on by 0.3,
  // continues from 0.2.
  if (loops) seconds = std::fmod(seconds, samples->seconds());
  return loops;
}

float Mixer::Voice::value(int channel) const {
  // Places fall between recorded moments, so two neighbours are blended: 10.25 takes three
  // quarters of moment 10 and one quarter of 11. A loop blends its last moment into its first, and
  // a clip with one channel feeds both sides.
  const double place = seconds * samples->rate;
  const auto moment = static_cast<std::size_t>(place);
  auto at = [&](std::size_t wanted) {
    const std::size_t index = loops ? wanted % samples->moments() : std::min(wanted, samples->moments() - 1);
    return samples->values[index * samples->channels + channel % samples->channels] / 32768.f;
  };
  return blend(at(moment), at(moment + 1), static_cast<float>(place - moment));
}

void Mixer::playClip(Speaker& speaker) {
  const std::lock_guard lock(mutex_);
  const Samples* samples = speaker.clip.samples();
  const auto old =
      std::ranges::find_if(voices_, [&](const Voice& v) { return v.speaker.get() == &speaker && !v.once; });
  if (old != voices_.end()) {
    if (speaker.loops && old->samples == samples) return;
    voices_.erase(old);
  }
  // Without a clip, the call just ends the old sound.
  if (samples) voices_.push_back({&speaker, samples, false});
}

void Mixer::playOnce(Speaker& speaker, Sound sound) {
  const std::lock_guard lock(mutex_);
  voices_.push_back({&speaker, sound.samples(), true});
}

void Mixer::stop(const Speaker& speaker) {
  const std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Voice& voice) { return voice.speaker.get() == &speaker; });
}

bool Mixer::isPlaying(const Speaker& speaker) {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.speaker.get() == &speaker; });
}

void Mixer::update() {
  constexpr float kHighestPitch = 100;
  const std::lock_guard lock(mutex_);
  std::erase_if(voices_, [](const Voice& voice) { return !voice.speaker || !voice.speaker->usable(); });
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    const Speaker& speaker = *voice->speaker;
    voice->loops = speaker.loops && !voice->once;
    // A new voice still has pitch 0, so the frame in which it began does not count against it.
    const bool goesOn = hasDevice || voice->advance(frameTime());
    voice->pitch = speaker.pitch > 0 ? std::min(speaker.pitch, kHighestPitch) : 0;
    voice->gain = std::clamp(speaker.volume, 0.f, 1.f) * masterVolume * shareHeard(speaker);
    voice = goesOn ? voice + 1 : voices_.erase(voice);
  }
}

void Mixer::mix(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.f);
  const std::lock_guard lock(mutex_);
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    bool goesOn = true;
    for (std::size_t i = 0; goesOn && i + 1 < stereo.size(); i += 2) {
      if (voice->gain > 0)
        for (int channel : {0, 1}) stereo[i + channel] += voice->value(channel) * voice->gain;
      // A silent voice moves on too, so it is in the right place when it is heard again.
      goesOn = voice->advance(1.0 / kRate);
    }
    voice = goesOn ? voice + 1 : voices_.erase(voice);
  }
  // Clamped after the whole sum, so that loud voices can still offset each other: 0.7 + 0.6 - 0.5
  // gives 0.8, where clamping on the way would give 0.5.
  for (float& value : stereo) value = std::clamp(value, -1.f, 1.f);
}

Mixer& mixer() { return Engine::current().facility<Mixer>(); }

}  // namespace platform
