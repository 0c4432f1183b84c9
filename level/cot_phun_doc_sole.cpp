// The older alternating poison jet.
#include "level/cot_phun_doc_sole.h"

#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Two jets with equal phunTime take turns because one begins at once and the other waits exactly
// one spray.
COMPONENT(CotPhunDocSole) {
  REQUIRED(PhunPart, DocSat);
  FIELDS(PhunSau, phunTime);
  OPERATIONS(phun, NgungPhun, DocSatOn, DocSatOff);
}

void CotPhunDocSole::onStart() {
  // With phunTime 3, the first jet sprays from 0 to 3 s and the second from 3 to 6 s, while the
  // first rests.
  if (PhunSau)
    callAfter("phun", phunTime);
  else
    phun();
}
void CotPhunDocSole::phun() { traps::startSpray(*this, PhunPart, kLag, phunTime); }
void CotPhunDocSole::NgungPhun() { traps::endSpray(*this, PhunPart, kLag, phunTime); }
void CotPhunDocSole::DocSatOn() { traps::setLethal(DocSat, true); }
void CotPhunDocSole::DocSatOff() { traps::setLethal(DocSat, false); }

}  // namespace game
