// A breakable porcelain jar that may hold gold, a bomb or something special.
#pragma once

#include "level/jar_kit.h"

namespace game {

class CaiLo : public Component {
 public:
  LoaiChum loai = LoaiChum::BinhThuong;
  Ref<Object> special;  // Released by a special one.
  int gold = 0;
  bool CoTien = false;  // Holds gold.
  bool broken = false;

  void onStart() override;
  void CapTien(int amount);
  void Hit();
  void Hit2();
  void DashOver();
  void Exp();

 private:
  void breakOpen(bool withEffect);
};

}  // namespace game
