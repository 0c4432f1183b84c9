// The rewarded video, as a panel that stands in for it.
#include "platform/ads.h"

#include "platform/clock.h"
#include "platform/describe.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace platform {
namespace {

// Stands in for a rewarded video by showing a template panel for a set time. Ads decides whether
// one may start and gives it an object of its own; the routine there waits, destroys that object
// and reports the result. Readiness is a moment on the unscaled clock, moved on at each showing.
struct ShowingVideo : Component {
  Routine show(AdSettings settings, Ref<Component> owner, std::function<void(bool)> done) {
    // A video that nobody could see has not been watched.
    const Ref<Object> panel = loadTemplate(settings.panel);
    if (panel) copyObjectUnder(*panel, object());
    const bool completed = panel && settings.completes;
    co_await waitUnscaledSeconds(panel ? settings.seconds : 0);
    object().destroy();
    // Without a panel the wait is 0 and the result is false. If the owner is gone by now, nobody
    // is told.
    if (owner && done) owner->guarded([&] { done(completed); });
  }
};

COMPONENT(ShowingVideo) {}

}  // namespace

RECORD(AdSettings) { FIELDS(available, completes, seconds, loadSeconds, panel); }

Ads::Ads() {
  try {
    settings = loadData<AdSettings>("data/ads");
  } catch (const DataError& error) {
    logError(error.what());
    settings.available = false;
  }
}

void Ads::initialise(Consent consent) {
  // A later change of consent does not start the loading time again.
  if (!consent_) readyAt_ = unscaledNow() + settings.loadSeconds;
  consent_ = consent;
}

bool Ads::videoReady() const {
  return consent_ && settings.available && !showing_ && unscaledNow() >= readyAt_;
}

bool Ads::showVideo(Component& owner, std::function<void(bool)> done) {
  if (!videoReady()) return false;
  // With 30 seconds of video and 5 of loading, the next is ready in 35.
  readyAt_ = unscaledNow() + settings.seconds + settings.loadSeconds;
  showing_ = createObject("RewardedVideo");
  showing_->keepAcrossScenes();
  ShowingVideo& video = showing_->add<ShowingVideo>();
  video.run(video.show(settings, owner, std::move(done)));
  return true;
}

Ads& ads() { return Engine::current().facility<Ads>(); }

}  // namespace platform
