// The finish board counters.
#include "core/finish_anim.h"

#include "platform/describe.h"

namespace game {

// Ticks the finish board's counters as its animation sends in numbers, and writes the text of the
// life counter. onStart finds the labels and sets tg1 to tg3 to zero; each then holds the highest
// number its counter has reached, which decides whether a tick sounds.
COMPONENT(FinishAnim) {
  REQUIRED(LifeText, KillText, CollectText, CompletedText, numberSound);
  STATE(lifet, killt, collectt, completet, tg1, tg2, tg3);
  OPERATIONS(UpdateLifeDisplay, UpdateKillDisplay, UpdateCollectDisplay, LifeTextUpdate, KillTextUpdate,
             CollectTextUpdate);
}

namespace {

Ref<UiLabel> labelOf(const Ref<Object>& holder, const Component& asker) {
  const Ref<UiLabel> label = holder->get<UiLabel>();
  if (!label) logError(asker.whereabouts(), ": \"", holder->path(), "\" carries no UiLabel");
  return label;
}

// A counter that went up ticks.
void tickUp(int n, int& shown, Speaker& sound) {
  // A repeated or lower number is silent: 1, 1, 2 ticks twice.
  if (n <= shown) return;
  sound.play();
  shown = n;
}

}  // namespace

void FinishAnim::onStart() {
  lifet = labelOf(LifeText, *this);
  killt = labelOf(KillText, *this);
  collectt = labelOf(CollectText, *this);
  completet = labelOf(CompletedText, *this);
  // completet is left out, so its text stays as the scene has it.
  for (const Ref<UiLabel>& text : {lifet, killt, collectt})
    if (text) text->text.clear();
  tg1 = tg2 = tg3 = 0;
}

// Writes through lifet, so onStart must have found that label first. For n = 2 it shows "2/3".
void FinishAnim::UpdateLifeDisplay(int n) {
  lifet->text = std::to_string(n) + "/3";
  tickUp(n, tg1, *numberSound);
}

void FinishAnim::UpdateKillDisplay(int n) { tickUp(n, tg2, *numberSound); }

void FinishAnim::UpdateCollectDisplay(int n) { tickUp(n, tg3, *numberSound); }

}  // namespace game
