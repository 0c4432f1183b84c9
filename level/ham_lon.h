// A hatch that turns green and red by turns: only while green do stars crack and open it, or a blast.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class HamLon : public Component {
 public:
  enum class LoaiCua { XanhTruoc, DoTruoc };

  LoaiCua loaicua = LoaiCua::XanhTruoc;
  float TimeHold = 2;  // Seconds of each colour.
  float TimeNhay = 0.5f;  // Of blinking before each change.
  Ref<Object> CuaHam;    // The hatch, with its animator.
  Ref<Object> CuaThong;  // Removed as it opens; optional.
  int hp = 2;
  Ref<AnimationMachine> anim, animCua;
  bool xanh = false;  // Green now.

  void onStart() override;
  void Hit();
  void Exp();
  std::string problem() const;

 private:
  Routine changeColours();
  void open();
};

}  // namespace game
