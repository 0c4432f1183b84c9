// The "soldiers" scene's keys: the hero's blows stood in for by the messages they will send.
#include "enemies/soldiers/soldier_showcase.h"

#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/input.h"

namespace game {

// Turns key presses into the messages that weapons send to enemies, so each soldier's answers can
// be tried by hand. onFrame handles the keys, make carries out the chosen move, and show writes
// its name in the caption. Targets come from a ray for the stars and from a circle in front of the
// hero for most other moves. Messages go out by name, so the strings must match the operations of
// the enemies.
ENUM(SoldierShowcase::Move, "Slash", "Dash", "GoldenStar", "Stun", "Bomb", "WitchShield", "Disguise");

COMPONENT(SoldierShowcase) {
  FIELDS(moves, caption, reach);
  STATE(chosen);
}

namespace {

constexpr Layers kStarStops = Layers::of({9, 10, 11});

ZekriMovementScript& hero() { return *ZekriMovementScript::Instance(); }
Vec2 heroAt() { return hero().object().position().xy(); }
Vec2 ahead() { return {hero().PlayerLooksRight ? 1.f : -1.f, 0}; }

bool isEnemy(const Object& object) {
  return object.tag() == "Enemy" || object.tag() == "EnemyBV" || object.tag() == "Thit";
}

// The objects of the enemy shapes near the point in front, each once.
std::vector<Ref<Object>> enemiesInFront(float reach) {
  std::vector<Ref<Object>> found;
  // With a reach of 1.6 the centre lies 0.8 ahead, so the circle runs from 0.8 behind the hero to
  // 2.4 in front.
  for (const Ref<Shape>& shape : shapesInCircle(heroAt() + ahead() * (reach / 2), reach)) {
    const Ref<Object> owner = shape->object();
    // A soldier can own several shapes, such as a box and a circle; without the search he would
    // get the message twice.
    if (isEnemy(*owner) && std::ranges::find(found, owner) == found.end()) found.push_back(owner);
  }
  return found;
}

const char* nameOf(SoldierShowcase::Move move) {
  using enum SoldierShowcase::Move;
  switch (move) {
    case Slash: return "slash";
    case Dash: return "dash (dazzles)";
    case GoldenStar: return "golden star";
    case Stun: return "stun for 2 s";
    case Bomb: return "bomb ahead";
    case WitchShield: return "witch's shield on or off";
    case Disguise: return "hero's disguise on or off";
  }
  return "";
}

}  // namespace

void SoldierShowcase::onFrame() {
  // An empty list would make the remainder below divide by zero and leave at() nothing to return.
  if (moves.empty()) return;
  // Wraps round: with seven moves, 6 is followed by 0.
  if (input().pressed(Key::W)) chosen = (chosen + 1) % static_cast<int>(moves.size());
  if (input().pressed(Key::S))
    if (const std::optional<Hit> hit = castRay(heroAt(), ahead(), 15, kStarStops); hit && isEnemy(hit->object()))
      hit->object().send("Hit", hit->point);
  if (input().pressed(Key::D)) make(moves.at(chosen));
  // Runs after the keys, so the caption names a newly picked move in the same frame.
  show();
}

void SoldierShowcase::show() {
  if (caption) caption->text = joinText("S: star    W: next move    D: ", nameOf(moves.at(chosen)));
}

void SoldierShowcase::make(Move move) {
  switch (move) {
    case Move::Slash: {
      if (const std::optional<Hit> hit = castRay(heroAt(), ahead(), reach, Layers::of({11}));
          hit && hit->tag() == "KhienSat") {
        for (const Ref<Object>& enemy : enemiesInFront(reach)) enemy->send("BatRa");
        return;
      }
      for (const Ref<Object>& enemy : enemiesInFront(reach)) enemy->send("DashOver");
      return;
    }
    case Move::Dash:
      // The hero's position goes along because the receiver uses it to judge whether the dash came
      // from in front.
      for (const Ref<Object>& enemy : enemiesInFront(reach)) enemy->send("MatHut", heroAt());
      return;
    case Move::GoldenStar:
      if (const std::optional<Hit> hit = castRay(heroAt(), ahead(), 15, kStarStops); hit && isEnemy(hit->object()))
        hit->object().send("HitFiDao", Ref<Entity>(hit->object()));
      return;
    case Move::Stun:
      for (const Ref<Object>& enemy : enemiesInFront(reach)) enemy->send("HitStun", 2.f);
      return;
    case Move::Bomb:
      // Centred 3.5 ahead with radius 3, the blast covers 0.5 to 6.5 in front and leaves the
      // hero's own position outside.
      kit::blast(heroAt() + ahead() * 3.5f, 3);
      return;
    case Move::WitchShield:
      for (const Ref<Object>& enemy : enemiesInFront(reach))
        enemy->send(enemy->tag() == "EnemyBV" ? "ThoiBaoVe" : "BaoVeAnh");
      return;
    case Move::Disguise:
      hero().isTransing = !hero().isTransing;
      return;
  }
}

}  // namespace game
