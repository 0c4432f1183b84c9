// The sounds that are playing.
#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "platform/sound.h"

namespace platform {

class Mixer {
 public:
  static constexpr int kRate = 44100;

  float masterVolume = 1;
  // A device moves the sounds on by calling mix(); without one, update() does.
  bool hasDevice = false;

  void playClip(Speaker& speaker);
  void playOnce(Speaker& speaker, Sound sound);
  void stop(const Speaker& speaker);
  bool isPlaying(const Speaker& speaker);

  // Once a frame: takes over the speakers' settings. A new sound is not heard before that.
  void update();
  // Fills the buffer with left and right values in turn. The only call made on the device's thread.
  void mix(std::span<float> stereo);

 private:
  struct Voice {
    Ref<Speaker> speaker;  // Not to be touched on the device's thread.
    const Samples* samples;
    bool once = false;
    bool loops = false;
    float gain = 0, pitch = 0;
    double seconds = 0;

    // False at the end of the clip.
    bool advance(double by);
    float value(int channel) const;
  };

  std::mutex mutex_;
  std::vector<Voice> voices_;
};

Mixer& mixer();

}  // namespace platform
