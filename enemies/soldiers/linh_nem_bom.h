// The bomb thrower, a soldier who stands and lobs bombs at the hero, and his animation relay.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/sound.h"
#include "platform/trajectory.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He faces one way for his whole life. Whenever the hero is in the stretch in front of him, not above
// him, within the camera's view and with nothing in between, he starts his throw; the throw's event
// searches the least launch speed whose predicted landing reaches the hero, and lobs the bomb. His
// decisions run each frame. A dead one leaves a pool of blood.
class LinhNemBom : public Component {
 public:
  // The speed search: steps of 0.5 up to 12, under the world's gravity divided by these.
  static constexpr float kMostForce = 12;
  static constexpr float kForceStep = 0.5f;
  static constexpr float kGravityDivisorLeft = 11, kGravityDivisorRight = 9;
  static constexpr float kZoneMargin = 1;  // The zone starts this far in front of the launch point.

  void onStart() override;
  void onFrame() override;

  void Nem();
  void NemBom() { Nem(); }

  void Hit(Vec2 point);
  void Hit2(Vec2 point);
  void HitFiDao(Ref<Object> point);
  void DashOver();
  void Exp();
  void DuaDauRaDay();
  void DuaDauRaDay2();

  // Whether the hero at that point is in front of the launch point, inside the zone.
  bool inZone(Vec2 hero) const;
  // The speed that the search picks for a hero at that x.
  float searchForce(float heroX) const;

  int hp = 0;
  Ref<Object> startPoint;  // The launch point; its right axis is the launch direction.
  Ref<Object> outL;        // Only its x: the far end of the zone.
  Ref<AnimationMachine> anim;
  Ref<Object> maufun;  // The pool of blood, shown at death.
  bool nhinTrai = true;  // Faces left.
  float nemDelay = 0;
  Layers nemLayer;  // What can block the line to the hero.
  Ref<Object> quaBomTrai, quaBomPhai;
  float gocban = 0;  // Launch angle, degrees above the horizontal.
  float force = 0;
  Ref<Object> player;
  float nemTime = 0;
  Ref<TrajectoryPredictor> tp;
  float xMax = 0;
  bool active = true;  // Awake.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false;
  bool noBom = false;  // Carries a bomb.
  Ref<Object> BieuCam;
  Ref<Object> matCheo;
  bool matcheohien = false;
  bool ChetNo = false;
  float ExplorRadius = 3;
  Ref<Object> head, neck;
  bool chetdash = false;
  bool getAu = false;
  Ref<Speaker> audioS;
  bool thankinh = false;  // Crazed: always, once the voice is taken.

 private:
  friend struct LinhNemBomDescription;

  void showDisguiseIcon(bool shown);
  void iDied();
  Routine Explor();
  void KeuAtt();
  void KeuGiayChet();
  void KeuNoBom();
  void GetAudioSource();
};

// On his sprite: the throw animation's "Nem" event throws.
class LinhNemBomAnimator : public Component {
 public:
  Ref<LinhNemBom> mainScript;

  void Nem();
};

}  // namespace game
