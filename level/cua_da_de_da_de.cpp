// The pressure plate's handlers: a crate resting on it holds its door open.
#include "level/cua_da_de_da_de.h"

#include "level/cua_da_de_cua.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

COMPONENT(CuaDaDeDaDe) {
  REQUIRED(cua, NutRender, cao, thap);
  STATE(activeed);
}

// It keeps no count: the first crate on presses it, the first off releases it.
void CuaDaDeDaDe::onTriggerEnter(Shape& other) {
  if (other.object().tag() != "PL" || activeed) return;
  activeed = true;
  cua->OnTheMove = false;
  NutRender->sprite = thap;
}

void CuaDaDeDaDe::onTriggerExit(Shape& other) {
  if (other.object().tag() != "PL" || !activeed) return;
  activeed = false;
  cua->OnTheMove = true;
  NutRender->sprite = cao;
}

}  // namespace game
