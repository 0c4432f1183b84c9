// The HUD's row of scroll stars.
#include "core/star_ui.h"

#include "platform/describe.h"

namespace game {

// All six objects start hidden, and ShowStar only switches a star and its companion on, so stars
// shown earlier in the level stay visible.
COMPONENT(StarUI) { REQUIRED(s1, s2, s3, s1a, s2a, s3a); }

void StarUI::onStart() {
  for (const Ref<Object>& star : {s1, s2, s3, s1a, s2a, s3a}) star->setActive(false);
}

void StarUI::ShowStar(int star) {
  const Ref<Object> stars[][2] = {{s1, s1a}, {s2, s2a}, {s3, s3a}};
  if (star < 1 || star > 3) return;
  for (const Ref<Object>& shown : stars[star - 1]) shown->setActive(true);
}

}  // namespace game
