// Sound clips and speakers: playing, looping and stopping.
#include "platform/describe.h"
#include "platform/engine.h"
#include "platform/sound/mixer.h"
#include "platform/sound/samples.h"

namespace platform {
namespace {

// Clips are loaded once for each name and shared: a Sound is a pointer into the engine's
// LoadedClips, so two with the same name compare equal. A Speaker holds the settings and hands its
// sounds to the mixer, which does the playing. play() and playOnce() do nothing on a speaker that
// is not usable, and switching one off stops its sounds.
struct LoadedClips {
  std::map<std::string, Samples> byName;
};

Samples readClip(const std::string& name) {
  const bool isOgg = assetFiles().exists("audio/" + name + ".ogg");
  const std::string path = "audio/" + name + (isOgg ? ".ogg" : ".wav");
  Samples samples = (isOgg ? readOgg : readWav)(assetFiles().locate(path));
  // The test for no values must come first: a failed read has 0 channels, by which moments() would
  // divide.
  if (samples.values.empty() || samples.moments() == 0)
    throw DataError(path + ": not a sound that can be played");
  samples.name = name;
  return samples;
}

}  // namespace

Sound::Sound(const std::string& name) {
  if (name.empty()) return;
  auto& clips = Engine::current().facility<LoadedClips>().byName;
  auto clip = clips.find(name);
  // A map's entries stay where they are as others are added, so samples_ remains valid. When
  // readClip() throws, nothing is stored.
  if (clip == clips.end()) clip = clips.emplace(name, readClip(name)).first;
  samples_ = &clip->second;
}

std::string Sound::name() const { return samples_ ? samples_->name : ""; }
float Sound::length() const { return samples_ ? static_cast<float>(samples_->seconds()) : 0; }

void Codec<Sound>::read(const DataIn& in, Sound& value) { value = readNamedAsset<Sound>(in); }
void Codec<Sound>::write(DataOut out, const Sound& value) {
  if (value) out.put(value.name());
}

COMPONENT(Speaker) {
  FIELDS(clip, volume, pitch, loops, playsAtOnce, range);
  STATE(timesPlayed);
  OPERATIONS(playOnce, stop);
  // The cast picks the play() without arguments from the two overloads.
  detail::describeOperation<Speaker, static_cast<void (Speaker::*)()>(&Speaker::play)>(table, "play");
}

void Speaker::play() {
  if (!usable()) return;
  // Called even without a clip, which ends the sound that was playing.
  mixer().playClip(*this);
  if (clip) ++timesPlayed;
}

void Speaker::play(Sound sound) {
  clip = sound;
  play();
}

void Speaker::playOnce(Sound sound) {
  if (!usable() || !sound) return;
  mixer().playOnce(*this, sound);
  ++timesPlayed;
}

void Speaker::stop() { mixer().stop(*this); }
bool Speaker::isPlaying() const { return mixer().isPlaying(*this); }

void Speaker::onEnable() {
  if (playsAtOnce) play();
}

void Speaker::onDisable() { stop(); }

std::string Speaker::problem() const {
  if (pitch <= 0) return "pitch must be above 0";
  return volume < 0 || range < 0 ? "volume and range cannot be negative" : "";
}

float masterVolume() { return mixer().masterVolume; }
void setMasterVolume(float volume) { mixer().masterVolume = std::clamp(volume, 0.f, 1.f); }

}  // namespace platform
