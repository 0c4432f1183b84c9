// The HP bar over an enemy: following it, lagging, flashing and fading.
#include "core/health_bar.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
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

// Where the camera shows a world point. The bars ask in the same step with the camera where it was, so
// its placement is worked out again only when the camera has moved or zoomed (bit for bit: the same pose
// gives the same placement).
Vec2 shownAt(const Camera& camera, Vec3 point) {
  struct View {
    Vec3 position;
    Rotation rotation;
    float halfHeight;
  };
  static_assert(sizeof(View) == sizeof(Vec3) + sizeof(Rotation) + sizeof(float), "no padding");
  static std::optional<std::pair<View, Placement>> last;
  const View view{camera.object().position(), camera.object().rotation(), camera.halfHeight};
  if (!last || !sameBits(last->first, view)) last.emplace(view, camera.screenInWorld().inverse());
  return last->second * point.xy();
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
  if (divisor.x > 0 && divisor.y > 0) {
    HealthbarTemplate->size = {healthbarSize.x / divisor.x, healthbarSize.y / divisor.y};
    placed_.reset();
  }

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

// The bar hangs from the bars' root, and that from an overlay, whose place on the screen is fixed; nothing
// moves the root, and only this component moves or resizes the bar. So the point changes only with the
// bar's place under the root, or its size.
inline bool HealthBar::laidOutAlone(const Object& bar, const UiScreen* screen) const {
  const Object* root = bar.parent();
  if (!root || root != healthbarRoot.get()) return false;
  const UiScreen& canvasScreen = screen ? *screen : *canvas;
  return root->parent() == &canvasScreen.object() && canvasScreen.overlay;
}

// Used in this file only, where it is inlined; the rest of the work is kept apart.
[[gnu::always_inline]] inline Vec2 HealthBar::pointOf(const UiRect& rect, const UiScreen* screen) const {
  const Object& bar = rect.object();
  // Bit for bit: the same place gives the same point.
  const Vec3 position = bar.localPosition();
  if (placed_ && laidOutAlone(bar, screen) && sameBits(placed_->position, position)) return placed_->point;
  return placeAfresh(rect);
}

std::optional<Vec2> HealthBar::screenPoint() const {
  if (!hasBar()) return std::nullopt;
  return pointOf(*HealthbarTemplate);
}

Vec2 HealthBar::placeAfresh(const UiRect& rect) const {
  const Object& bar = rect.object();
  if (!laidOutAlone(bar)) return rect.screenPosition();
  placed_ = Placed{bar.localPosition(), rect.screenPosition()};
  return placed_->point;
}

[[gnu::always_inline]] inline bool HealthBar::onCanvas() const {
  const UiScreen& screen = *canvas;
  return screen.pixelRect().contains(pointOf(*HealthbarTemplate, &screen));
}

bool HealthBar::IsVisible() const { return hasBar() && onCanvas(); }

void HealthBar::onStep() {
  if (EnemyDie || !hasBar()) return;
  UiRect& rect = *HealthbarTemplate;
  const Vec2 point = rect.setScreenPosition(shownAt(*cam, object().position() + Vec3{0, yOffset, 0}));
  if (laidOutAlone(rect.object())) placed_ = Placed{rect.object().localPosition(), point};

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
  UiGroup* const group = canvasGroup.get();
  if (!group) return;
  const OnHit& onHit = alphaSettings.onHit;
  if ((DrawOFFDistance && camDistance > drawDistance) || !onCanvas())
    group->opacity = 0;
  else if (valueHp <= 0)
    fadeOutDead(*group);
  else if (valueHp == defaultHealth)
    fadeTo(*group, alphaSettings.fullAplpha, alphaSettings.fullFadeSpeed);
  else if (now() < rate)
    group->opacity = onHit.onHitAlpha;
  else
    fadeTo(*group, alphaSettings.defaultAlpha, onHit.fadeSpeed);
}

void HealthBar::fadeTo(UiGroup& group, float opacity, float step) {
  group.opacity = step > 0 ? approach(group.opacity, opacity, step) : opacity;
}

void HealthBar::fadeOutDead(UiGroup& group) {
  if (alphaSettings.nullFadeSpeed <= 0) {
    group.opacity = alphaSettings.nullAlpha;
  } else if (DelayToFateOut > 0) {
    DelayToFateOut -= frameTime();
  } else if (backGround->fill <= 0) {
    fadeTo(group, alphaSettings.nullAlpha, alphaSettings.nullFadeSpeed);
    if (std::exchange(alive, false)) object().destroy(2);
  }
}

void HealthbarRoot::onStart() {
  cam = mainCamera();
  cameraTransform = cam->object();
  const std::vector<Ref<HealthBar>> all = findAllByType<HealthBar>();
  for (const auto& child : object().children()) {
    const Ref<UiRect> bar = healthBars.emplace_back(child->get<UiRect>());
    auto owner = std::ranges::find_if(
        all, [&](const Ref<HealthBar>& o) { return bar && o->HealthbarTemplate == bar; });
    slots_.push_back({nullptr, owner == all.end() ? nullptr : *owner, 0});
  }
}

const Placement& HealthbarRoot::screenInWorldOf(const Camera& camera) {
  const Sight now{camera.object().position(), camera.object().rotation(), camera.halfHeight, {}};
  static_assert(offsetof(Sight, screenInWorld) == sizeof(Vec3) + sizeof(Rotation) + sizeof(float));
  auto sameView = [&now](const Sight& last) {
    return std::memcmp(&last, &now, offsetof(Sight, screenInWorld)) == 0;
  };
  if (!sight_ || !sameView(*sight_)) sight_.emplace(now).screenInWorld = camera.screenInWorld();
  return sight_->screenInWorld;
}

// Each bar's distance is worked out once, not at every comparison of the sort.
void HealthbarRoot::sortByDistance() {
  struct Sorted {
    float distance;
    Ref<UiRect> bar;
    Slot slot;
  };
  std::vector<Sorted> byDistance;
  byDistance.reserve(healthBars.size());
  for (std::size_t i = 0; i < healthBars.size(); ++i)
    byDistance.push_back({slots_[i].distance, healthBars[i], slots_[i]});
  std::ranges::stable_sort(byDistance, {}, &Sorted::distance);
  for (std::size_t i = 0; i < healthBars.size(); ++i) {
    healthBars[i] = byDistance[i].bar;
    slots_[i] = byDistance[i].slot;
  }
}

void HealthbarRoot::onFrame() {
  // Nothing is removed before the end of the frame, so the bars found here stay for this handler.
  for (std::size_t i = healthBars.size(); i-- > 0;)
    if (!(slots_[i].rect = healthBars[i].get())) {
      healthBars.erase(healthBars.begin() + static_cast<std::ptrdiff_t>(i));
      slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  const Vec2 eye = cameraTransform->position().xy();
  const Placement& screenInWorld = screenInWorldOf(*cam);
  // The bars stand as the last frame sorted them, and the camera and the enemies move little between
  // frames: mostly the order only needs checking.
  bool sorted = true;
  float before = -std::numeric_limits<float>::infinity();
  for (Slot& slot : slots_) {
    const HealthBar* owner = slot.owner.get();
    // The owner's point of its own bar is the rect's screenPosition(), kept from where it placed it.
    const Vec2 point = owner && owner->HealthbarTemplate.get() == slot.rect ? owner->pointOf(*slot.rect)
                                                                            : slot.rect->screenPosition();
    const float distance = slot.distance = (screenInWorld * point - eye).squaredLength();
    // A NaN would not keep the order a sort gives, so it takes the sort.
    sorted &= !(distance < before) && distance == distance;
    before = distance;
  }
  if (!sorted) sortByDistance();
  // The nearest is drawn last. When the bars are all the children and already stand so, nothing moves.
  const auto& children = object().children();
  auto standsFor = [](const auto& child, const Slot& slot) { return child.get() == &slot.rect->object(); };
  const bool inPlace = children.size() == slots_.size() &&
                       std::equal(children.begin(), children.end(), slots_.rbegin(), standsFor);
  if (inPlace) return;
  for (std::size_t i = 0; i < healthBars.size(); ++i)
    healthBars[i]->object().setPlaceAmongSiblings(healthBars.size() - 1 - i);
}

}  // namespace game
