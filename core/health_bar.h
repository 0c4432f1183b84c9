// The HP bar that follows an enemy, and its fade settings.
#pragma once

#include <optional>

#include "core/remote_field.h"
#include "platform/ui.h"

namespace game {

// Fade speeds are steps of opacity per frame.
struct OnHit {
  float fadeSpeed = 0.1f, onHitAlpha = 1, duration = 1;
};

// The opacity of a damaged ("default"), a full and an empty ("null") bar.
struct AlphaSettings {
  float defaultAlpha = 0.7f, defaultFadeSpeed = 0.1f;
  float fullAplpha = 1, fullFadeSpeed = 0.1f;
  float nullAlpha = 0, nullFadeSpeed = 0.1f;
  OnHit onHit;
};

// On an enemy: the bar that floats over it on the screen. Some seconds after the hit points reach 0 it
// destroys the enemy's object.
class HealthBar : public Component {
 public:
  void onCreate() override;
  void onStart() override;
  void onStep() override;
  void onFrame() override;
  void onDestroy() override;

  // The enemy calls this whenever its hit points change.
  void UpdateBar(int hp);
  void EnemyDeath();
  void StopHP();
  int GetCurrentHealth() const { return healthLink.read(); }
  float GetDefaultHealth() const { return defaultHealth; }
  bool IsVisible() const;
  // The screen point of the bar's pivot, as the layout gives it; null without a bar.
  std::optional<Vec2> screenPoint() const;

  RemoteIntHealth healthLink;
  Ref<UiRect> HealthbarTemplate;  // The template at first; from the start on, this enemy's own bar.
  float yOffset = 0;
  bool keepSize = true;  // Divide the size by the camera's distance over `scale`, not by `scale`.
  float scale = 1;
  Vec2 sizeOffsets;  // In hundredths.
  bool DrawOFFDistance = false;
  float drawDistance = 10;
  AlphaSettings alphaSettings;
  float DelayToFateOut = 0.5f;

  Ref<UiPicture> healthVolume, backGround;  // The health, and the fill that lags behind it.
  Ref<UiGroup> canvasGroup;
  Vec2 healthbarSize;
  Ref<Object> thisT, healthbarRoot;
  Ref<Camera> cam;
  Ref<UiScreen> canvas;
  int valueHp = 0;
  float defaultHealth = 0, lastHealth = 0, camDistance = 0, dist = 0;
  float rate = 0;           // When the on-hit flash ends.
  float maxDifference = 0;  // How far the lagging fill may trail.
  bool EnemyDie = false, alive = true, canfill = false, diedTrigger = false;

  std::string problem() const;

 private:
  // The bar's screen point, and the bar's place under its parent then.
  struct Placed {
    Vec3 position;
    Vec2 point;
  };

  friend class HealthbarRoot;

  bool hasBar() const { return static_cast<bool>(canvasGroup); }
  // Whether only the bar's own place and size can move it on the screen; `screen` is the canvas, when
  // the caller has it already.
  bool laidOutAlone(const Object& bar, const UiScreen* screen = nullptr) const;
  // The screen point of `rect`, this component's bar, as screenPoint() gives it.
  Vec2 pointOf(const UiRect& rect, const UiScreen* screen = nullptr) const;
  // IsVisible() of a bar that is there, inlined where this file reads it.
  bool onCanvas() const;
  // pointOf() when the bar has moved or was not placed yet.
  Vec2 placeAfresh(const UiRect& rect) const;
  void fadeTo(UiGroup& group, float opacity, float step);
  void fadeOutDead(UiGroup& group);

  // Placed in a step, the bar is read in the frames that follow: it is laid out again only once it has
  // moved or changed its size.
  mutable std::optional<Placed> placed_;
};

// The parent of all the bars on the screen. It draws those nearer the camera over the others.
class HealthbarRoot : public Component {
 public:
  std::vector<Ref<UiRect>> healthBars;
  Ref<Camera> cam;
  Ref<Object> cameraTransform;

  void onStart() override;
  void onFrame() override;

 private:
  // The camera's pose and zoom, and its screenInWorld() then.
  struct Sight {
    Vec3 position;
    Rotation rotation;
    float halfHeight;
    Placement screenInWorld;
  };

  // The camera's screenInWorld(), worked out again only once the camera has moved, turned or zoomed.
  const Placement& screenInWorldOf(const Camera& camera);
  void sortByDistance();

  // Of each bar, in the order of `healthBars`: the bar in this frame, the enemy's HealthBar that placed
  // it, which knows its screen point, and its distance from the camera, this frame.
  struct Slot {
    const UiRect* rect;
    Ref<HealthBar> owner;
    float distance;
  };
  std::vector<Slot> slots_;
  std::optional<Sight> sight_;
};

}  // namespace game
