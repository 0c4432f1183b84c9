// The shrine guide and the shrine.
#include "story/shrine_guide.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Passes the shrine's messages on to the guide, which shows its first words for StartTalk and, for
// DanDuong, turns if set to, fires "Go" and plays its path. The guide's onStart has to run before
// any turn, since it stores the scale that the turn mirrors.
ENUM(NPCScript::Kieu, "BiThuong", "DiBo");

COMPONENT(NPCScript) {
  REQUIRED(MySpriteOBJ);
  FIELDS(anim, TalkTime, TalkStyle, FirstTalk, QuayLaiKhong, dPath);
  STATE(MySpriteOriginalScale);
  OPERATIONS(StartTalk, DanDuong, QuayDau, DungLai);
}

COMPONENT(MieuTho) {
  REQUIRED(NPC);
  OPERATIONS(StartTalk, DanDuong, removeNBD);
}

void NPCScript::onStart() {
  MySpriteOriginalScale = MySpriteOBJ->localScale();
  MySpriteOBJ->setLocalScale({MySpriteOriginalScale.x, MySpriteOBJ->localScale().y, 1});
  // The hero waits this long between the guide's first words and its leaving; the last guide wins.
  if (Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance()) {
    hero->talkTime = TalkTime;
    // The hero takes the pose as a number: 1 for DiBo, 0 for BiThuong.
    hero->talkStyle = TalkStyle == Kieu::DiBo ? 1 : 0;
  }
}

void NPCScript::StartTalk() {
  if (FirstTalk) FirstTalk->setActive(true);
}

void NPCScript::DanDuong() {
  if (QuayLaiKhong) QuayDau();
  if (anim) anim->fire("Go");
  if (dPath) dPath->play();
}

void NPCScript::QuayDau() {
  // Mirrors the stored x, so a second call does not turn the guide back.
  MySpriteOBJ->setLocalScale({-MySpriteOriginalScale.x, MySpriteOBJ->localScale().y, MySpriteOBJ->localScale().z});
}

void NPCScript::DungLai() {
  if (anim) anim->fire("Stop");
}

void MieuTho::StartTalk() { NPC->StartTalk(); }

void MieuTho::DanDuong() { NPC->DanDuong(); }

}  // namespace game
