// A level with skeletons of every kind on the flat floor, and what the skeleton tests read.
#pragma once

#include "enemies/skeletons/linh_xuong_cung_ten.h"
#include "enemies/skeletons/linh_xuong_kg.h"
#include "enemies/skeletons/linh_xuong_kiem.h"
#include "enemies/skeletons/linh_xuong_kk.h"
#include "tests/enemies/soldier_test.h"

namespace game {

enum class Kind { Swordsman, Shielded, Archer, Stabber };

class SkeletonTest : public SoldierTest {
 protected:
  // A skeleton of that kind standing on the floor at x, its fields changed as given (JSON without braces).
  static std::string skeleton(const std::string& name, Kind kind, float x, const std::string& fields = "",
                              const Territory& land = Territory());
  // One that does not walk, so that distances stay as placed; it faces left, toward its left inner point.
  static std::string standing(const std::string& name, Kind kind, float x, const std::string& fields = "",
                              const Territory& land = Territory());

  Object& skeletonOf(const std::string& name) { return object(name + "/Skeleton"); }
  float xOf(const std::string& name) { return skeletonOf(name).position().x; }
  LinhXuongKiem& swordsman(const std::string& name) { return component<LinhXuongKiem>(name + "/Skeleton"); }
  LinhXuongKG& shielded(const std::string& name) { return component<LinhXuongKG>(name + "/Skeleton"); }
  LinhXuongCungTen& archer(const std::string& name) { return component<LinhXuongCungTen>(name + "/Skeleton"); }
  LinhXuongKK& stabber(const std::string& name) { return component<LinhXuongKK>(name + "/Skeleton"); }

  // The bone effect of the body that is playing, by its emitter's field name, with where it plays; "none"
  // when none is, "several" when more than one is.
  std::string bodyBones(Vec2* at = nullptr);
  std::string headBones();
};

}  // namespace game
