// The "effects" scene's showcase, which fires the board's effects one by one, and its dummy.
#include "core/showcase.h"

#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "platform/describe.h"

namespace game {

// Fires effects by operation name: each frame EffectShowcase reads the keys, picks an entry and
// offers its call to the components of the target object until one accepts it. The other
// components stand at the receiving end: the jar shows the gold handed to it, the odds set the
// hub's drop fields, and the dummy turns each hit into a bar update and an effect.
RECORD(ShowcaseEntry) { FIELDS(label, call, arguments, target); }

COMPONENT(EffectShowcase) {
  FIELDS(entries, dummy);
  REQUIRED(board, hero, caption);
  STATE(shown);
}

COMPONENT(ShowcaseJar) {
  REQUIRED(label, look);
  STATE(gold);
  OPERATIONS(CapTien);
}

COMPONENT(ShowcaseOdds) { OPERATIONS(SureDrops); }

COMPONENT(TrainingDummy) {
  FIELDS(hp);
  OPERATIONS(Hit);
}

void EffectShowcase::onFrame() {
  if (input().pressed(Key::S)) fire(shown + 1);
  // Before the first S, `shown` is -1; raising it to 0 makes D fire the first entry.
  if (input().pressed(Key::D)) fire(std::max(shown, 0));
  if (input().pressed(Key::W) && dummy) dummy->send("Hit");
}

void EffectShowcase::fire(int number) {
  // Past the end the round starts again: with 3 entries, number 3 becomes 0 and the caption reads
  // 1/3.
  shown = number < std::ssize(entries) ? number : 0;
  const ShowcaseEntry& entry = entries.at(shown);
  caption->text = joinText(shown + 1, '/', entries.size(), "  ", entry.label, " (", entry.call, ')');

  std::vector<Value> arguments = entry.arguments;
  arguments.emplace_back(hero->position());
  const Object& target = entry.target ? *entry.target : *board;
  for (const auto& component : target.components())
    if (component->call(entry.call, arguments)) return;
  logError(whereabouts(), ": \"", target.name(), "\" has no operation \"", entry.call, '"');
}

void ShowcaseJar::onStart() { MainEventsLog::Instance()->BinhRegester(&object()); }

void ShowcaseJar::CapTien(int given) {
  gold = given;
  label->text = std::to_string(gold);
  look->color = {1, 0.82f, 0.24f};
}

void ShowcaseOdds::SureDrops() {
  MainEventsLog& hub = *MainEventsLog::Instance();
  hub.tiLeDropFi = hub.tiLeDropChem = 100;
  hub.d5DropByDash = true;
}

void TrainingDummy::Hit() {
  if (hp <= 0) return;
  // The bar gets the hit points already lowered, down to 0; the test above keeps them from going
  // negative.
  object().get<HealthBar>()->UpdateBar(--hp);
  EffectController::Instance()->ToeGo(object().position().xy());
}

}  // namespace game
