// The fire jet.
#include "level/cot_phun_lua.h"

#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// The cycle starts after delay seconds, and spray and rest have separate lengths, phunTime and
// nghiTime, passed to the trap kit with the same kLag.
COMPONENT(CotPhunLua) {
  REQUIRED(PhunPart, DocSat);
  FIELDS(nghiTime, phunTime, delay);
  OPERATIONS(phun, NgungPhun, DocSatOn, DocSatOff);
}

void CotPhunLua::onStart() { callAfter("phun", delay); }
void CotPhunLua::phun() { traps::startSpray(*this, PhunPart, kLag, phunTime); }
void CotPhunLua::NgungPhun() { traps::endSpray(*this, PhunPart, kLag, nghiTime); }
void CotPhunLua::DocSatOn() { traps::setLethal(DocSat, true); }
void CotPhunLua::DocSatOff() { traps::setLethal(DocSat, false); }

}  // namespace game
