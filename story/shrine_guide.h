// The guide beside a shrine, who talks to the praying hero and then walks off to lead the way, and the
// shrine that passes the hero's messages on to it.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/tween.h"

namespace game {

class NPCScript : public Component {
 public:
  enum class Kieu { BiThuong, DiBo };  // The hero's praying pose: wounded, walking.

  void onStart() override;

  void StartTalk();
  void DanDuong();  // Leads the way.
  void QuayDau();   // Turns round.
  void DungLai();   // Stops.

  Ref<Object> MySpriteOBJ;  // Its x scale's sign is the facing.
  Ref<AnimationMachine> anim;
  Vec3 MySpriteOriginalScale;
  float TalkTime = 0;  // Seconds the talk lasts before the guide leads the way; the hero waits that long.
  Kieu TalkStyle = Kieu::BiThuong;
  Ref<Object> FirstTalk;  // Shown when the talk starts.
  bool QuayLaiKhong = false;
  Ref<Tween> dPath;  // The path it walks off along.
};

// On the shrine, tagged "Mieu": the hero's talk routine sends it "StartTalk" and "DanDuong".
class MieuTho : public Component {
 public:
  void StartTalk();
  void DanDuong();
  void removeNBD() {}

  Ref<NPCScript> NPC;
};

}  // namespace game
