// The poison jet of an alternating pair.
#include "level/cot_phun_doc_sole_delay_fix.h"

#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Both phases use phunTime, so a pair stays in turn only if its two jets share that value; PhunSau
// shifts one of them by a single phase.
COMPONENT(CotPhunDocSoleDelayFix) {
  REQUIRED(PhunPart, DocSat);
  FIELDS(PhunSau, Delay, phunTime);
  OPERATIONS(phun, NgungPhun, DocSatOn, DocSatOff);
}

void CotPhunDocSoleDelayFix::onStart() {
  // Delay plays no part in this start: it is only the lag handed on with each phase.
  if (PhunSau)
    callAfter("phun", phunTime);
  else
    phun();
}
void CotPhunDocSoleDelayFix::phun() { traps::startSpray(*this, PhunPart, Delay, phunTime); }
void CotPhunDocSoleDelayFix::NgungPhun() { traps::endSpray(*this, PhunPart, Delay, phunTime); }
void CotPhunDocSoleDelayFix::DocSatOn() { traps::setLethal(DocSat, true); }
void CotPhunDocSoleDelayFix::DocSatOff() { traps::setLethal(DocSat, false); }

}  // namespace game
