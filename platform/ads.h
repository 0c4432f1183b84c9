// Rewarded videos. A desktop has no ad network, so a panel covers the screen for a while instead.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/object.h"

namespace platform {

struct AdSettings {
  bool available = true;
  bool completes = true;  // Whether a video counts as watched to its end.
  float seconds = 3;      // Unscaled.
  // Unscaled seconds before a video is ready, after initialising and after each video, as a network's
  // would take to load.
  float loadSeconds = 0;
  std::string panel;  // The path of a template.
};

class Ads {
 public:
  struct Consent {
    bool gdpr = false, ccpa = false;
  };

  Ads();

  AdSettings settings;  // From assets/data/ads.json.

  // Again with a changed consent, it keeps the video that is loading.
  void initialise(Consent consent);
  // Empty until initialised.
  const std::optional<Consent>& consent() const { return consent_; }
  // False before initialise(), while a video is loading and while one is showing.
  bool videoReady() const;
  // False, and nothing happens, when no video is ready. Otherwise `done` is told in a later frame
  // whether the video was completed, unless `owner` is gone by then. The video outlasts scene loads.
  bool showVideo(Component& owner, std::function<void(bool completed)> done);

 private:
  std::optional<Consent> consent_;
  Ref<Object> showing_;
  float readyAt_ = 0;  // Unscaled.
};

Ads& ads();

}  // namespace platform
