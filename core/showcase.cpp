#include "core/showcase.h"

#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "platform/describe.h"

namespace game {

RECORD(ShowcaseEntry) { FIELDS(label, call, arguments); }

COMPONENT(EffectShowcase) {
  FIELDS(entries);
  REQUIRED(board, hero, dummy, caption);
  STATE(shown);
}

COMPONENT(TrainingDummy) {
  FIELDS(hp);
  OPERATIONS(Hit);
}

void EffectShowcase::onFrame() {
  if (input().pressed(Key::S)) fire(shown + 1);
  if (input().pressed(Key::D)) fire(std::max(shown, 0));
  if (input().pressed(Key::W) && dummy) dummy->send("Hit");
}

void EffectShowcase::fire(int number) {
  shown = number < std::ssize(entries) ? number : 0;
  const ShowcaseEntry& entry = entries.at(shown);
  caption->text = joinText(shown + 1, '/', entries.size(), "  ", entry.label, " (", entry.call, ')');

  std::vector<Value> arguments = entry.arguments;
  arguments.emplace_back(hero->position());
  for (const auto& component : board->components())
    if (component->call(entry.call, arguments)) return;
  logError(whereabouts(), ": the board has no operation \"", entry.call, '"');
}

void TrainingDummy::Hit() {
  if (hp <= 0) return;
  object().get<HealthBar>()->UpdateBar(--hp);
  EffectController::Instance()->ToeGo(object().position().xy());
}

}  // namespace game
