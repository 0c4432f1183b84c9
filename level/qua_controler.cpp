// A one-shot zone that scares the crows off and sends the flock on to another place, resized.
#include "level/qua_controler.h"

#include "platform/describe.h"

namespace game {

COMPONENT(QuaControler) {
  FIELDS(ThayDoiSize, Rong, Cao, ThayDoiSoLuong, SoQua);
  REQUIRED(birds, MoveHere);
}

std::string QuaControler::problem() const {
  if (ThayDoiSoLuong && SoQua < 0) return "SoQua: the number of crows cannot be below 0";
  if (ThayDoiSize && (Rong < 0 || Cao < 0)) return "Rong, Cao: the area cannot be smaller than nothing";
  return "";
}

void QuaControler::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  if (ThayDoiSoLuong) birds->count = SoQua;
  if (ThayDoiSize) {
    birds->width = Rong;
    birds->height = Cao;
  }
  birds->object().send("scareAll");
  birds->object().setPosition(MoveHere->position());
  setArmed(object(), false);
}

}  // namespace game
