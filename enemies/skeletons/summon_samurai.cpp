// The paid summoning platform and the free summoning trigger.
#include "enemies/skeletons/summon_samurai.h"

#include "core/main_events_log.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"
#include "platform/tween.h"

namespace game {

// The platform travels between its start and its low point as onStep reads DiXuong, which the
// trigger sets and clears. Once it is below the border and the gold suffices, finish locks it into
// the descent, and GoiSamurai takes the price, wakes the samurai and later removes the platform.
// The free trigger does all its work in one call and destroys itself. Both switch themselves off
// at the start when Linh is not set.
ENUM(SummonSamurai::Gia, "k3", "k5", "k10");

COMPONENT(SummonSamurai) {
  REQUIRED(border, targetPosition);
  FIELDS(speed, Price, k3p, k5p, k10p, Son, Father, Linh, FxXuatHien, black);
  STATE(StartPosition, EndPosition, BorderPosition, DiXuong, finish, end, priz);
  OPERATIONS(GoiSamurai);
}

COMPONENT(SummonSamurai2) { FIELDS(Linh, FxXuatHien); }

namespace {

// A summoner placed without its samurai would take the gold for nothing.
bool hasSamurai(Component& summoner, const Ref<Object>& Linh) {
  if (Linh) return true;
  logError(summoner.whereabouts(), ": \"Linh\", the samurai it calls, is not set; it stays off");
  summoner.setEnabled(false);
  return false;
}

}  // namespace

void SummonSamurai::onStart() {
  if (!hasSamurai(*this, Linh)) return;
  StartPosition = object().position();
  EndPosition = targetPosition->position();
  BorderPosition = border->position();
  if (Son && Father) Son->setParent(Father);

  static constexpr int kPrices[] = {3000, 5000, 10000};
  // The order of Gia must match this table and labels: k5 is index 1, so priz becomes 5000 and, of
  // the labels, only k5p is left active.
  priz = kPrices[static_cast<int>(Price)];
  const Ref<Object> labels[] = {k3p, k5p, k10p};
  for (int i = 0; i < 3; ++i)
    if (labels[i]) labels[i]->setActive(i == static_cast<int>(Price));
}

void SummonSamurai::onTriggerEnter(Shape& other) {
  if (hero_.enters(other) && enabled()) DiXuong = true;
}

void SummonSamurai::onTriggerExit(Shape& other) {
  // Once finish is set, leaving changes nothing, since onStep then heads for EndPosition whatever
  // DiXuong says.
  if (hero_.leaves(other) && !finish) DiXuong = false;
}

void SummonSamurai::onStep() {
  if (end) return;
  if (finish) {
    travelToward(object(), EndPosition, speed);
    if (object().position().y <= EndPosition.y) {
      end = true;
      if (const Ref<Body> body = object().get<Body>()) body->setVelocity({});
      disableOwnShape(object());
    }
    return;
  }
  travelToward(object(), DiXuong ? EndPosition : StartPosition, speed);
  // Nothing happens while the hero cannot pay: no charge, no sound.
  const Ref<MainEventsLog> hub = MainEventsLog::Instance();
  if (object().position().y < BorderPosition.y && hub && hub->coin >= priz) {
    // Set before the routine runs, so later steps take the branch above and the price is charged
    // once.
    finish = true;
    run(GoiSamurai());
  }
}

Routine SummonSamurai::GoiSamurai() {
  if (FxXuatHien) {
    FxXuatHien->object().setPosition(Linh->position());
    FxXuatHien->play();
  }
  if (black)
    if (const Ref<Tween> tween = black->get<Tween>()) tween->play();
  MainEventsLog::Instance()->TruPhiSum(priz);

  co_await waitSeconds(0.3f);
  if (Linh) Linh->setActive(true);  // His entrance begins.
  // The platform goes about 5.3 seconds after the call, however far it has sunk by then.
  co_await waitSeconds(5);
  if (Son) Son->destroy();
  object().destroy();
}

void SummonSamurai2::onStart() { hasSamurai(*this, Linh); }

void SummonSamurai2::onTriggerEnter(Shape& other) {
  if (called_ || !enabled() || !isHero(other) || !Linh) return;
  // Set first, so a second entry before the object is gone cannot call him again.
  called_ = true;
  if (FxXuatHien) {
    FxXuatHien->object().setPosition(Linh->position());
    FxXuatHien->play();
  }
  Linh->setActive(true);
  Linh->sendExpectingReceiver("KeuXuatHien");
  object().destroy();
}

}  // namespace game
