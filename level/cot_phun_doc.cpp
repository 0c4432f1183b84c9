// The poison stream that spills when blocked.
#include "level/cot_phun_doc.h"

#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Each frame casts a ray from Trigger and compares the result with bichan, so stream and spill are
// swapped only when the blocking changes.
COMPONENT(CotPhunDoc) {
  REQUIRED(DocRoi, Trigger);
  FIELDS(DocTran, layer);
  STATE(dir, bichan);
}

void CotPhunDoc::onStart() {
  // Starts as unblocked; if something already stands in the ray, the first frame makes the swap.
  bichan = false;
  dir = {0, 1};
  if (DocTran) DocTran->setActive(false);
}

void CotPhunDoc::onFrame() {
  const bool hits = castRay(Trigger->position().xy(), dir, kReach, layer).has_value();
  if (!bichan && hits) {
    bichan = true;
    DocRoi->setActive(false);
    if (DocTran) DocTran->setActive(true);
  } else if (bichan && !hits) {
    bichan = false;
    DocRoi->setActive(true);
    if (DocTran) DocTran->setActive(false);
  }
}

}  // namespace game
