// The seat, which lets the hero through for a moment as he jumps off.
#include "level/moc_ngoi.h"

#include "platform/describe.h"

namespace game {

COMPONENT(MocNgoi) {
  FIELDS(canGoLeft, canGoRight, diNgang, NgoiVaoDay);
  STATE(coll1);
  OPERATIONS(An);
}

void MocNgoi::onStart() { coll1 = object().allInChildren<Shape>(); }

Routine MocNgoi::An() {
  for (const Ref<Shape>& shape : coll1) shape->setEnabled(false);
  co_await waitSeconds(0.1f);
  for (const Ref<Shape>& shape : coll1) shape->setEnabled(true);
}

}  // namespace game
