// The relay on the hero's animated sprite that passes his animation events on.
#pragma once

#include "core/game.h"

namespace game {

class ZekriDayXich;
class ZekriMovementScript;

class PlayerDash : public Component {
 public:
  void ToeDatCat();
  void CheckShield();
  void Step();
  void ThuDay();
  void tiengTiepDat();
  void DapCuaAnimation();
  // After-image `i` appears where the sprite is, facing his way.
  void ShowGhost(int i);

  std::vector<Ref<Object>> DGhost;  // The dash's after-images.
  Ref<ZekriMovementScript> playerScript;
  Ref<ZekriDayXich> dayXich;  // The chain.

  std::string problem() const;
};

}  // namespace game
