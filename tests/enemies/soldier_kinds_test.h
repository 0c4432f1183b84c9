// The fixture for the soldier kinds beside the reference: placing each by its template, and the
// hero's spot in front of a statue's eye.
#pragma once

#include "enemies/soldiers/linh_chem_lien_tuc.h"
#include "enemies/soldiers/linh_gac_cung_ten.h"
#include "enemies/soldiers/linh_gac_kg2.h"
#include "enemies/soldiers/linh_gac_sung.h"
#include "tests/enemies/soldier_test.h"

namespace game {

template <class T>
struct KindOf;
template <>
struct KindOf<LinhGacKG2> {
  static constexpr const char* type = "enemies/shielded_guard";
  static constexpr const char* name = "LinhGacKG2";
};
template <>
struct KindOf<LinhChemLienTuc> {
  static constexpr const char* type = "enemies/rolling_swordsman";
  static constexpr const char* name = "LinhChemLienTuc";
};
template <>
struct KindOf<LinhGacCungTen> {
  static constexpr const char* type = "enemies/archer";
  static constexpr const char* name = "LinhGacCungTen";
};
template <>
struct KindOf<LinhGacSung> {
  static constexpr const char* type = "enemies/gunner";
  static constexpr const char* name = "LinhGacSung";
};

class SoldierKindsTest : public SoldierTest {
 protected:
  // The kinds turn toward their left inner point in their first step, so statues face left.
  static constexpr float kEyeAhead = 0.3f;
  static constexpr float kHeroHalfWidth = 0.4f;
  // The hero on the floor with his box `gap` in front of the eye of a statue at x 0.
  static float heroXAtGap(float gap) { return -kEyeAhead - gap - kHeroHalfWidth; }

  template <class T>
  static std::string kind(const std::string& name, float x, const std::string& fields = "",
                          const Territory& land = Territory()) {
    return soldier(name, x, fields, land, KindOf<T>::type, KindOf<T>::name);
  }
  // One that neither walks nor chases, and sees nothing until the test sets its `watchDistance`.
  template <class T>
  static std::string still(const std::string& name, float x, const std::string& fields = "",
                           const Territory& land = Territory()) {
    return kind<T>(name, x, R"("speed": 0, "speedFollow": 0, "watchDistance": 0)" + (fields.empty() ? "" : ", " + fields),
                   land);
  }
  template <class T>
  T& the(const std::string& name) {
    return component<T>(name + "/Soldier");
  }
  // Lets a statue see the hero, and runs until it has.
  template <class T>
  bool spot(T& soldier, float watchDistance = 12) {
    soldier.watchDistance = watchDistance;
    return runUntil([&] { return soldier.canSeePlayer; }, 1);
  }
};

}  // namespace game
