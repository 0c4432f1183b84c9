// The HP bar over an enemy: following it, lagging, flashing and fading.
#include "core/health_bar.h"

#include <algorithm>
#include <ranges>

#include "platform/describe.h"

namespace game {

RECORD(RemoteIntHealth) { FIELDS(targetScript, fieldName); }
RECORD(RemoteFloatHealth) { FIELDS(targetScript, fieldName); }
RECORD(OnHit) { FIELDS(fadeSpeed, onHitAlpha, duration); }
RECORD(AlphaSettings) {
  FIELDS(defaultAlpha, defaultFadeSpeed, fullAplpha, fullFadeSpeed, nullAlpha, nullFadeSpeed, onHit);
}

COMPONENT(HealthBar) {
  FIELDS(healthLink, HealthbarTemplate, yOffset, keepSize, scale, sizeOffsets, DrawOFFDistance, drawDistance,
         alphaSettings, DelayToFateOut);
  STATE(healthVolume, backGround, canvasGroup, healthbarSize, thisT, healthbarRoot, cam, canvas, valueHp,
        defaultHealth, lastHealth, camDistance, dist, rate, maxDifference, EnemyDie, alive, canfill,
        diedTrigger);
  OPERATIONS(UpdateBar, EnemyDeath, StopHP);
}

COMPONENT(HealthbarRoot) { STATE(healthBars, cam, cameraTransform); }

namespace {

Ref<UiScreen> lowestOverlay() {
  Ref<UiScreen> lowest;
  for (const Ref<UiScreen>& screen : findAllByType<UiScreen>())
    if (screen->enabled() && screen->overlay && screen->sortOrder < (lowest ? lowest->sortOrder : 100))
      lowest = screen;
  return lowest;
}

Ref<UiPicture> pictureIn(Object& bar, std::string_view child) {
  const Ref<Object> part = bar.find(child);
  return part ? part->get<UiPicture>() : nullptr;
}

}  // namespace

std::string HealthBar::problem() const {
  if (!HealthbarTemplate) return {};
  Object& bar = HealthbarTemplate->object();
  if (bar.get<UiGroup>() && pictureIn(bar, "Health") && pictureIn(bar, "Background")) return {};
  return R"("HealthbarTemplate" needs a UiGroup, and children "Health" and "Background" with a UiPicture)";
}

void HealthBar::onCreate() {
  EnemyDie = false;
  canvas = lowestOverlay();
  if (!canvas) logError(whereabouts(), ": there is no active canvas (UiScreen); create or activate one");
  defaultHealth = lastHealth = valueHp = healthLink.read();
}

void HealthBar::onStart() {
  if (!HealthbarTemplate)
    return logWarning(whereabouts(), ": the bar template \"HealthbarTemplate\" is not assigned");
  if (!canvas) return;

  thisT = object();
  healthbarRoot = canvas->object().find("HealthbarRoot");
  if (!healthbarRoot) {
    healthbarRoot = createObject("HealthbarRoot", canvas->object());
    healthbarRoot->add<UiRect>();
    healthbarRoot->add<HealthbarRoot>();
  }

  Object& bar = copyObjectUnder(HealthbarTemplate->object(), healthbarRoot);
  bar.setName("HealthBar");
  HealthbarTemplate = bar.get<UiRect>();
  HealthbarTemplate->setScreenPosition({-1000, -1000});
  canvasGroup = bar.get<UiGroup>();
  healthVolume = pictureIn(bar, "Health");
  backGround = pictureIn(bar, "Background");
  healthbarSize = HealthbarTemplate->size;

  canvasGroup->opacity = alphaSettings.fullAplpha;
  canvasGroup->interactable = canvasGroup->blocksPointer = false;
  cam = mainCamera();
  maxDifference = 0.1f;
}

// The bar hangs under the canvas, so it would otherwise outlive its enemy.
void HealthBar::onDestroy() {
  if (hasBar()) canvasGroup->object().destroy();
}

void HealthBar::UpdateBar(int hp) {
  valueHp = std::max(hp, 0);
  if (EnemyDie || !hasBar()) return;

  camDistance = (thisT->position() - cam->object().position()).dot(cam->forward());
  if (hp != lastHealth) {
    rate = now() + alphaSettings.onHit.duration;
    lastHealth = hp;
  }
  if (hp <= 0) EnemyDeath();

  dist = keepSize ? camDistance / scale : scale;
  const Vec2 divisor = Vec2{dist, dist} - sizeOffsets / 100;
  if (divisor.x > 0 && divisor.y > 0)
    HealthbarTemplate->size = {healthbarSize.x / divisor.x, healthbarSize.y / divisor.y};

  healthVolume->fill = defaultHealth > 0 ? valueHp / defaultHealth : 0;
  defaultHealth = std::max<float>(defaultHealth, valueHp);
}

void HealthBar::EnemyDeath() {
  if (std::exchange(diedTrigger, true)) return;
  if (hasBar()) canvasGroup->opacity = alphaSettings.onHit.onHitAlpha;
  callAfter("StopHP", 2);
}

void HealthBar::StopHP() {
  EnemyDie = true;
  if (hasBar()) canvasGroup->opacity = 0;
}

bool HealthBar::IsVisible() const {
  return hasBar() && canvas->pixelRect().contains(HealthbarTemplate->screenPosition());
}

void HealthBar::onStep() {
  if (EnemyDie || !hasBar()) return;
  HealthbarTemplate->setScreenPosition(cam->worldToScreen(thisT->position() + Vec3{0, yOffset, 0}));

  const float health = healthVolume->fill;
  float& lagging = backGround->fill;
  if (lagging - health > maxDifference) {
    lagging = health + maxDifference;
    canfill = true;
  }
  if (lagging > health) {
    lagging -= 0.5f * frameTime();
    canfill = true;
  } else if (canfill) {
    lagging = health;
    canfill = false;
  }
}

void HealthBar::onFrame() {
  if (!hasBar()) return;
  const OnHit& onHit = alphaSettings.onHit;
  if ((DrawOFFDistance && camDistance > drawDistance) || !IsVisible())
    canvasGroup->opacity = 0;
  else if (valueHp <= 0)
    fadeOutDead();
  else if (valueHp == defaultHealth)
    fadeTo(alphaSettings.fullAplpha, alphaSettings.fullFadeSpeed);
  else if (now() < rate)
    canvasGroup->opacity = onHit.onHitAlpha;
  else
    fadeTo(alphaSettings.defaultAlpha, onHit.fadeSpeed);
}

void HealthBar::fadeTo(float opacity, float step) {
  canvasGroup->opacity = step > 0 ? approach(canvasGroup->opacity, opacity, step) : opacity;
}

void HealthBar::fadeOutDead() {
  if (alphaSettings.nullFadeSpeed <= 0) {
    canvasGroup->opacity = alphaSettings.nullAlpha;
  } else if (DelayToFateOut > 0) {
    DelayToFateOut -= frameTime();
  } else if (backGround->fill <= 0) {
    fadeTo(alphaSettings.nullAlpha, alphaSettings.nullFadeSpeed);
    if (std::exchange(alive, false)) object().destroy(2);
  }
}

void HealthbarRoot::onStart() {
  cam = mainCamera();
  cameraTransform = cam->object();
  for (const auto& child : object().children()) healthBars.push_back(child->get<UiRect>());
}

void HealthbarRoot::onFrame() {
  std::erase(healthBars, nullptr);
  const Vec2 eye = cameraTransform->position().xy();
  // Each bar's distance is worked out once, not at every comparison of the sort.
  std::vector<std::pair<float, Ref<UiRect>>> byDistance;
  byDistance.reserve(healthBars.size());
  for (const Ref<UiRect>& bar : healthBars)
    byDistance.emplace_back((cam->screenToWorld(bar->screenPosition()) - eye).squaredLength(), bar);
  std::ranges::stable_sort(byDistance, {}, &std::pair<float, Ref<UiRect>>::first);
  for (std::size_t i = 0; i < healthBars.size(); ++i) healthBars[i] = byDistance[i].second;
  // The nearest is drawn last. When the bars are all the children and already stand so, nothing moves.
  const auto& children = object().children();
  auto standsFor = [](const auto& child, const Ref<UiRect>& bar) { return child.get() == &bar->object(); };
  const bool inPlace = children.size() == healthBars.size() &&
                       std::equal(children.begin(), children.end(), healthBars.rbegin(), standsFor);
  if (inPlace) return;
  for (std::size_t i = 0; i < healthBars.size(); ++i)
    healthBars[i]->object().setPlaceAmongSiblings(healthBars.size() - 1 - i);
}

}  // namespace game
