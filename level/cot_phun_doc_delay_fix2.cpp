// The poison jet on a free cycle.
#include "level/cot_phun_doc_delay_fix2.h"

#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// After Delay seconds phun begins the cycle; phun and NgungPhun each hand the trap kit the lag and
// the length of their own phase, phunTime or nghiTime.
COMPONENT(CotPhunDocDelayFix2) {
  REQUIRED(PhunPart, DocSat);
  FIELDS(Delay, DelayColider, phunTime, nghiTime);
  OPERATIONS(phun, NgungPhun, DocSatOn, DocSatOff);
}

// The method is named by a string, so renaming phun means changing this too.
void CotPhunDocDelayFix2::onStart() { callAfter("phun", Delay); }
void CotPhunDocDelayFix2::phun() { traps::startSpray(*this, PhunPart, DelayColider, phunTime); }
void CotPhunDocDelayFix2::NgungPhun() { traps::endSpray(*this, PhunPart, DelayColider, nghiTime); }
void CotPhunDocDelayFix2::DocSatOn() { traps::setLethal(DocSat, true); }
void CotPhunDocDelayFix2::DocSatOff() { traps::setLethal(DocSat, false); }

}  // namespace game
