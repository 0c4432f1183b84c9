// The skeleton tests' fixture: placing skeletons of each kind, and reading which bone effect plays.
#include "tests/enemies/skeleton_test.h"

#include <utility>

namespace game {
namespace {

// Gives the template a kind is built from and the name of the component on it that takes the field
// overrides. The two must belong together, since skeleton writes both into one description.
std::pair<const char*, const char*> templateOf(Kind kind) {
  switch (kind) {
    case Kind::Swordsman: return {"enemies/skeleton", "LinhXuongKiem"};
    case Kind::Shielded: return {"enemies/shielded_skeleton", "LinhXuongKG"};
    case Kind::Archer: return {"enemies/skeleton_archer", "LinhXuongCungTen"};
    case Kind::Stabber: return {"enemies/stab_skeleton", "LinhXuongKK"};
  }
  // Reached only by a value outside the four kinds; both pointers are then null.
  return {};
}

struct Effect {
  const char* name;
  Ref<Emitter> EffectController::*emitter;
};

// The board's own emitter, or a copy of it when another effect played in the same moment.
std::string playing(EffectController& board, std::initializer_list<Effect> effects, Vec2* at) {
  std::string found = "none";
  for (const Effect& e : effects) {
    // The name is read from the board's own emitter, so the search also finds copies, which are
    // separate objects with that name.
    const std::string& name = (board.*e.emitter)->object().name();
    for (const Ref<Emitter>& emitter : findAllByType<Emitter>()) {
      if (emitter->object().name() != name || !emitter->isPlaying()) continue;
      // The first match gives the effect's name and any further one turns it into "several", even
      // if it is a copy of the same effect. The position is then that of the last match.
      found = found == "none" ? e.name : "several";
      if (at) *at = emitter->object().position().xy();
    }
  }
  return found;
}

}  // namespace

std::string SkeletonTest::skeleton(const std::string& name, Kind kind, float x, const std::string& fields,
                                   const Territory& land) {
  const auto [type, component] = templateOf(kind);
  // Wraps one x as a position override, so -8 becomes {"position": [-8, 0]}; the four edges of the
  // territory are placed this way.
  auto at = [](float offset) { return joinText(R"({"position": [)", offset, ", 0]}"); };
  return joinText(R"({"name": ")", name, R"(", "template": ")", type, R"(", "position": [)", x,
                  R"(, 0], "overrides": {"OutL": )", at(land.outL), R"(, "InL": )", at(land.inL), R"(, "InR": )",
                  at(land.inR), R"(, "OutR": )", at(land.outR), R"(, "Skeleton": {"components": {")", component,
                  R"(": {)", fields, "}}}}}");
}

// Both speeds are zero, so he neither patrols nor chases. Extra fields follow after a comma, which
// is left out when there are none to keep the JSON valid.
std::string SkeletonTest::standing(const std::string& name, Kind kind, float x, const std::string& fields,
                                   const Territory& land) {
  return skeleton(name, kind, x, R"("speed": 0, "speedFollow": 0)" + (fields.empty() ? "" : ", " + fields), land);
}

// Returns "none", one effect's name or "several"; at is written only when something is playing, so
// a caller's value survives a "none".
std::string SkeletonTest::bodyBones(Vec2* at) {
  using E = EffectController;
  return playing(board(),
                 {{"XuongToePhai", &E::XuongToePhaiParticle}, {"XuongToeTrai", &E::XuongToeTraiParticle},
                  {"XuongXupPhai", &E::XuongXupPhaiParticle}, {"XuongXupTrai", &E::XuongXupTraiParticle}},
                 at);
}

std::string SkeletonTest::headBones() {
  using E = EffectController;
  return playing(board(),
                 {{"XuongDauToePhai", &E::XuongDauToePhaiParticle}, {"XuongDauToeTrai", &E::XuongDauToeTraiParticle},
                  {"XuongDauXupPhai", &E::XuongDauXupPhaiParticle}, {"XuongDauXupTrai", &E::XuongDauXupTraiParticle}},
                 nullptr);
}

}  // namespace game
