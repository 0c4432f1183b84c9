// Sound clips and the speakers that play them.
#pragma once

#include <string>

#include "platform/codec.h"

namespace platform {

struct Samples;

// The clip assets/audio/NAME.wav or NAME.ogg; in data, that name ("hero/jump") or null.
class Sound {
 public:
  Sound() = default;
  // Throws DataError when the file is missing or bad. An empty name gives no sound.
  explicit Sound(const std::string& name);

  explicit operator bool() const { return samples_ != nullptr; }
  bool operator==(const Sound&) const = default;
  std::string name() const;
  // In seconds; 0 for no sound.
  float length() const;
  const Samples* samples() const { return samples_; }

 private:
  const Samples* samples_ = nullptr;
};
PLATFORM_DECLARE_CODEC(Sound);

// Falls silent when it is switched off, and cannot play until it is on again. Without a sound device,
// clips run their length in scaled time. Operations by name: play, playOnce, stop.
class Speaker : public Component {
 public:
  Sound clip;
  float volume = 1;
  float pitch = 1;  // 2 is twice as fast and an octave higher.
  bool loops = false;
  bool playsAtOnce = false;  // Whenever it is switched on.
  float range = 0;           // It fades to nothing this far from the camera; 0: heard everywhere.
  int timesPlayed = 0;       // Not authored: counts the sounds started.

  // Plays the clip from its start, in place of the one playing; but a loop of it just runs on.
  void play();
  // Sets the clip and plays it.
  void play(Sound sound);
  // Plays on top of whatever is playing, and never loops.
  void playOnce(Sound sound);
  // These two take in the sounds of playOnce.
  void stop();
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;
  std::string problem() const;
};

// Scales every speaker: 0 to 1. It outlasts scene loads.
float masterVolume();
void setMasterVolume(float volume);

}  // namespace platform
