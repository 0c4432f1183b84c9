// The walk-through gate's triggers: opening as he comes, shutting behind him.
#include "level/door_auto.h"

#include "core/audio_plus.h"
#include "core/effect_controller.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

ENUM(DoorAuto::KieuTrigger, "MoCua", "DongCua");

COMPONENT(DoorAuto) {
  FIELDS(Key, DelayAction);
  REQUIRED(ThisKeyCol, OtherKeyCol, GateCol, anim);
  OPERATIONS(DoitNow, Keu, MoCua, Im, DongCua, Am);
}

// The hero has more than one shape: once the trigger is off, the others' entries are late news.
void DoorAuto::onTriggerEnter(Shape& other) {
  if (isHero(other) && ThisKeyCol->enabled()) DoitNow();
}

void DoorAuto::DoitNow() {
  ThisKeyCol->setEnabled(false);
  if (Key == KieuTrigger::MoCua) {
    anim->fire("Open");
    callAfter("Keu", 0.25f);
    callAfter("MoCua", DelayAction);
  } else {
    anim->fire("Close");
    callAfter("DongCua", DelayAction);
  }
}

void DoorAuto::Keu() { AudioPlus::Instance()->SapNha(); }

void DoorAuto::MoCua() {
  GateCol->setEnabled(false);
  OtherKeyCol->setEnabled(true);
  callAfter("Im", 1.2f);
}

void DoorAuto::Im() { AudioPlus::Instance()->SapXong(); }

void DoorAuto::DongCua() {
  GateCol->setEnabled(true);
  OtherKeyCol->setEnabled(true);
  callAfter("Am", 0.2f);
}

void DoorAuto::Am() {
  AudioPlus::Instance()->CuaAutoSap(object().position().xy());
  EffectController::Instance()->RungDat(4);
}

}  // namespace game
