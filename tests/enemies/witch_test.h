// A level with the witch, the samurai and their summoners on the flat floor, beside soldiers and skeletons.
#pragma once

#include "enemies/skeletons/phu_thuy.h"
#include "enemies/skeletons/samurai.h"
#include "enemies/skeletons/summon_samurai.h"
#include "tests/enemies/skeleton_test.h"

namespace game {

// Counts the witch's two messages on its object.
class ShieldSpy : public Component {
 public:
  int baoVeAnh = 0, thoiBaoVe = 0;
  void BaoVeAnh() { ++baoVeAnh; }
  void ThoiBaoVe() { ++thoiBaoVe; }
};

class WitchTest : public SkeletonTest {
 protected:
  // A witch standing on the floor at x, her fields changed as given (JSON without braces).
  static std::string witch(const std::string& name, float x, const std::string& fields = "",
                           const Territory& land = Territory());
  // A samurai post at x, hidden at its start; `Samurai` fields changed as given.
  static std::string samurai(const std::string& name, float x, const std::string& fields = "",
                             const Territory& land = Territory{-10, -3, 3, 10});
  // An object with a ShieldSpy.
  static std::string spy(const std::string& name, float x);

  PhuThuy& phuThuy(const std::string& name) { return component<PhuThuy>(name + "/Witch"); }
  Object& witchOf(const std::string& name) { return object(name + "/Witch"); }
  Samurai& samuraiNamed(const std::string& name) { return component<Samurai>(name + "/Samurai"); }
  Object& samuraiOf(const std::string& name) { return object(name + "/Samurai"); }
  // Switches the samurai on, as a summoner does, and lets the entrance and its shield run out.
  void summon(const std::string& name, bool waitForShield = true);
};

}  // namespace game
