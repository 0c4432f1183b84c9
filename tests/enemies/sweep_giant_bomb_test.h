// The fixture for the sweeping guards, the giant, the bomb carriers and the axe skeleton: placing each
// by its template, and counting the bombs that carriers drop.
#pragma once

#include <algorithm>

#include "enemies/skeletons/linh_xuong_om_bom.h"
#include "enemies/skeletons/linh_xuong_pho.h"
#include "enemies/soldiers/linh_gac_kk.h"
#include "enemies/soldiers/linh_khong_lo.h"
#include "enemies/soldiers/linh_om_bom.h"
#include "enemies/soldiers/linh_quay_tay.h"
#include "tests/enemies/soldier_kinds_test.h"

namespace game {

template <>
struct KindOf<LinhGacKK> {
  static constexpr const char* type = "enemies/sweeper";
  static constexpr const char* name = "LinhGacKK";
};
template <>
struct KindOf<LinhQuayTay> {
  static constexpr const char* type = "enemies/spinner";
  static constexpr const char* name = "LinhQuayTay";
};
template <>
struct KindOf<LinhKhongLo> {
  static constexpr const char* type = "enemies/giant";
  static constexpr const char* name = "LinhKhongLo";
};
template <>
struct KindOf<LinhOmBom> {
  static constexpr const char* type = "enemies/bomb_carrier";
  static constexpr const char* name = "LinhOmBom";
};

class SweepGiantBombTest : public SoldierKindsTest {
 protected:
  // A skeleton post of that template, its skeleton's fields changed as given (JSON without braces).
  static std::string skeletonPost(const std::string& name, const std::string& type, const std::string& component,
                                  float x, const std::string& fields = "", const Territory& land = Territory()) {
    auto at = [](float offset) { return joinText(R"({"position": [)", offset, ", 0]}"); };
    return joinText(R"({"name": ")", name, R"(", "template": ")", type, R"(", "position": [)", x,
                    R"(, 0], "overrides": {"OutL": )", at(land.outL), R"(, "InL": )", at(land.inL), R"(, "InR": )",
                    at(land.inR), R"(, "OutR": )", at(land.outR), R"(, "Skeleton": {"components": {")", component,
                    R"(": {)", fields, "}}}}}");
  }
  static std::string boneCarrier(const std::string& name, float x, const std::string& fields = "") {
    return skeletonPost(name, "enemies/bomb_skeleton", "LinhXuongOmBom", x,
                        R"("speed": 0, "speedFollow": 0, "watchDistance": 0)" + (fields.empty() ? "" : ", " + fields));
  }

  static int bombsDropped() {
    return static_cast<int>(std::count_if(topObjects().begin(), topObjects().end(), [](const auto& o) {
      return o->name() == "CarrierBomb" && !o->beingDestroyed();
    }));
  }
  // Whether any shape of the object itself is found by a ray along x through it.
  static bool foundByRays(const Object& o) {
    const Vec2 at = o.position().xy();
    const std::optional<Hit> hit = castRay({at.x - 3, at.y}, {1, 0}, 6);
    return hit && &hit->object() == &o;
  }
};

}  // namespace game
