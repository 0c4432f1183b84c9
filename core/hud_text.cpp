// The floating labels over the world, taken in turn from a pool.
#include "core/hud_text.h"

#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Shows short pop-up texts from a fixed ring of labels. HUDText picks the next label and switches
// it on, then the label takes its text, colour and place and fires "Show". Amounts are also flung
// by their Body, while the critical text stays put.
COMPONENT(HUDTextChild) {
  REQUIRED(t);
  STATE(anim);
  OPERATIONS(Hide);
}

COMPONENT(HUDText) {
  FIELDS(coinColor, dmColor, critColor);
  REQUIRED(coinHUD);
  STATE(c);
}

namespace {

constexpr float kFlingForce = 1500;

}  // namespace

void HUDTextChild::onStart() { t->sortOrder = 50; }

void HUDTextChild::ShowOut(int textShow, Color c, Ref<Object> p) {
  show(textShow >= 1 ? '+' + std::to_string(textShow) : std::to_string(textShow), c, p->position());
  Body& body = *object().get<Body>();
  body.setVelocity({});  // A label taken over in flight starts afresh.
  // The sideways part is at most half the upward one, so a label leaves within about 27 degrees of
  // straight up, and unit() gives every angle the same push.
  body.push(Vec2{randomFloat(-0.5f, 0.5f), 1}.unit() * kFlingForce);
}

void HUDTextChild::ShowPos(std::string textShow, Color c, Vec3 p) { show(std::move(textShow), c, p); }

void HUDTextChild::show(std::string text, Color c, Vec3 p) {
  t->text = std::move(text);
  t->color = c;
  object().setPosition(p);
  anim = object().get<AnimationMachine>();
  anim->fire("Show");
}

void HUDTextChild::Hide() { object().setActive(false); }

std::string HUDText::problem() const {
  if (coinHUD.empty()) return R"("coinHUD" needs at least one label)";
  for (const Ref<HUDTextChild>& label : coinHUD)
    if (!label->object().get<AnimationMachine>())
      return R"(every label of "coinHUD" needs an AnimationMachine)";
  return {};
}

void HUDText::onStart() { c = 0; }

void HUDText::ShowCoinHudOut(int coin, Ref<Object> p) { nextLabel().ShowOut(coin, coinColor, p); }

void HUDText::ShowDMHudOut(int dm, Ref<Object> p) { nextLabel().ShowOut(dm, dmColor, p); }

void HUDText::ShowHudPos(Vec3 p) { nextLabel().ShowPos("Critical", critColor, p); }

HUDTextChild& HUDText::nextLabel() {
  // Wraps before use, so c may rest one past the end between calls: with three labels it runs 0,
  // 1, 2, and the call that finds 3 takes label 0. An empty ring has no label 0, which is why
  // problem() reports it.
  if (c >= std::ssize(coinHUD)) c = 0;
  HUDTextChild& label = *coinHUD[c++];
  label.object().setActive(true);
  return label;
}

}  // namespace game
