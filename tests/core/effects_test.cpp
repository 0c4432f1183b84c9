// The effect board, its animation relay and the self-removing objects.
#include <functional>

#include "core/audio_particle_and_rung.h"
#include "core/audio_plus.h"
#include "core/decorations.h"
#include "core/effect_controller.h"
#include "core/my_utilities.h"
#include "core/particle_plus.h"
#include "core/showcase.h"
#include "platform/describe.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Drives the effect board through its public calls and reads the results back from emitters,
// speakers, copied objects and the last shake preset. The fixture plays a level before each test
// body, and time moves only through runFrames and runSeconds, so the short windows between effects
// can be hit exactly. Many effects use one shared emitter and switch to copies of it while a
// window is open, which is why the tests tell the shared emitter from its copies. Later tests send
// a message to the animation relay, time the objects that remove themselves and play through the
// showcase scene.
struct CrushCounter : Component {
  int blows = 0;
  // Called once per crushing hit; the relay test reads blows to see which objects were reached and
  // that none was hit twice.
  void Hit2() { ++blows; }
};
COMPONENT(CrushCounter) { OPERATIONS(Hit2); }

class EffectsTest : public LevelTest {
 protected:
  EffectsTest() { playLevel(); }
  EffectController& board() { return *EffectController::Instance(); }
  static Vec2 placeOf(Ref<Emitter> emitter) { return emitter->object().position().xy(); }
  // Reads the field by its name and dereferences the result unchecked, so renaming lastPreset
  // breaks this helper at run time, not at compile time.
  int lastShake() { return *board().shakeCam->fieldNamed<int>("lastPreset"); }

  // Tells copies from the shared emitter by name alone: a copy must keep the original's object
  // name to be found. Callers use at(0), which throws when no copy was made instead of reading
  // past the end.
  std::vector<Ref<Object>> copiesOf(Ref<Emitter> shared) {
    std::vector<Ref<Object>> copies;
    for (const Ref<Emitter>& other : findAllByType<Emitter>())
      if (other != shared && other->object().name() == shared->object().name())
        copies.emplace_back(other->object());
    return copies;
  }
  // Brackets the deadline: the object must still exist 0.1 s before it and be gone 0.04 s after
  // it. Time counts from this call, so call it right after the object is made, give or take a few
  // hundredths of a second.
  void expectLifetime(Ref<Object> copy, double seconds) {
    runSeconds(seconds - 0.1);
    EXPECT_TRUE(copy);
    runSeconds(0.14);
    EXPECT_FALSE(copy);
  }
};

// The first call moves the shared emitter to x = 1 and opens the window. The skull call in the
// same frame then plays a copy although its own shared emitter is unused, so the window belongs to
// the group and not to one emitter. The third call must leave the shared emitter at 1 and put a
// copy at 3.
TEST_F(EffectsTest, AfterTheFirstGoreOfAFrameTheWholeGroupShowsCopies) {
  board().XuongToePhai({1, 0});
  board().XuongDauToePhai({2, 0});
  board().XuongToePhai({3, 0});
  EXPECT_EQ(board().timeToeXuongChem, now());
  EXPECT_EQ(placeOf(board().XuongToePhaiParticle).x, 1);
  EXPECT_EQ(copiesOf(board().XuongToePhaiParticle).at(0)->position().x, 3);
  const Ref<Object> skull = copiesOf(board().XuongDauToePhaiParticle).at(0);
  EXPECT_TRUE(skull->get<Emitter>()->alive());
  EXPECT_FALSE(board().XuongDauToePhaiParticle->alive());

  // One frame later the window is over, so the shared emitter is moved again.
  runFrames(1);
  board().ToeThit({4, 0});
  EXPECT_EQ(placeOf(board().ThitParticle).x, 4);
  expectLifetime(skull, 5);
}

TEST_F(EffectsTest, ShardsAndSplintersEachHaveTheirOwnShortWindow) {
  // Frames of 0.01 s are fine enough to land both inside and outside the window.
  frameSeconds = 0.01;
  board().ToeSu({1, 0});
  board().ToeThungGo({1, 0});
  // ToeSu has just opened its window in this same frame; no copy here means ToeThungGo does not
  // look at it.
  EXPECT_TRUE(copiesOf(board().ManhThungGo).empty());
  runFrames(1);
  board().ToeSu({2, 0});
  // At 0.01 s the window is still open, so the shared emitter stays at 1 and the call makes the
  // single copy counted below. At 0.04 s it is over and the shared emitter moves to 3.
  EXPECT_EQ(placeOf(board().ManhSu).x, 1);
  runFrames(3);
  board().ToeSu({3, 0});
  EXPECT_EQ(placeOf(board().ManhSu).x, 3);
  ASSERT_EQ(copiesOf(board().ManhSu).size(), 1u);
  expectLifetime(copiesOf(board().ManhSu)[0], 2);
}

TEST_F(EffectsTest, AFamilyOfSlotsSharesOneWindowThatBadSlotsLeaveAlone) {
  ParticlePlus& plus = *ParticlePlus::Instance();
  // Slots 0 and 5 play nothing. Had they opened the window, slot 2 would have played a copy and
  // ParRam2 would not stand at x = 1.
  for (int slot : {0, 5, 2}) plus.PlayParRam(slot, {1, 0});
  // A different family in the same frame still gets its shared emitter, so the two windows are
  // separate.
  plus.PlayParPhut(3, {1, 0});
  EXPECT_EQ(placeOf(plus.ParRam2).x, 1);
  EXPECT_EQ(placeOf(plus.ParPhut3).x, 1);
  // The calls come 0.16, 0.32 and 0.56 s after slot 2 was played. The first two make copies,
  // though slot 3 itself had not been used, and only the last, after the longer gap, moves the
  // shared emitter.
  for (double gap : {0.16, 0.16, 0.24}) {
    runSeconds(gap);
    plus.PlayParRam(3, {2, 0});
  }
  EXPECT_EQ(copiesOf(plus.ParRam3).size(), 2u);
  EXPECT_EQ(placeOf(plus.ParRam3).x, 2);
}

TEST_F(EffectsTest, SlashBloodFollowsTheVictimAndComesAtMostTwiceASecond) {
  Object& neck = createObject("Neck");
  // The hero's facing picks the emitter, so turn before the call.
  hero().TurnLeft();
  board().ToeMauChem(neck);
  EXPECT_TRUE(board().MauChemTraiParticle->alive() && !board().MauChemPhaiParticle->alive());
  // The call at 0.3 s is refused and adds neither a child nor a sound. The one at 0.6 s is
  // accepted although only 0.3 s have passed since the refused call, so a refusal does not restart
  // the wait.
  for (std::size_t spurts : {1, 2}) {
    runSeconds(0.3);
    board().ToeMauChem(neck);
    EXPECT_EQ(neck.children().size(), spurts);
    EXPECT_EQ(board().AudioSDM->timesPlayed, static_cast<int>(spurts));
  }
  expectLifetime(*neck.children()[1], 7);
}

TEST_F(EffectsTest, BloodLeavesTheCriticalSoundAlone) {
  board().CritX();
  // At 0.08 s the blood particles play but the speaker keeps the critical clip; at 0.12 s blood
  // may replace it. Only the sound is held back, not the effect.
  runSeconds(0.08);
  board().ToeMau({});
  EXPECT_TRUE(board().MauFiteu->alive());
  EXPECT_EQ(board().AudioS->clip, board().CritXClips);
  runSeconds(0.04);
  board().ToeMau({});
  EXPECT_THAT(board().MauFiteuClips, testing::Contains(board().AudioS->clip));
}

TEST_F(EffectsTest, BladesAndGunSmokeTakeTheirSide) {
  Object& victim = createObject("Victim");
  board().KiemCam(victim);
  // KiemCam ties its copy to the victim, so it moves along with it, while the KiemToe copy below
  // has no parent and stays behind.
  EXPECT_EQ(copiesOf(board().KiemCamPhaiParticle).at(0)->parent(), &victim);
  // Moving the victim to x = -45 is what switches from the Phai emitter to the Trai one.
  victim.setPosition({-45, 0, 0});
  board().KiemToe(victim);
  EXPECT_EQ(copiesOf(board().KiemToeTraiParticle).at(0)->parent(), nullptr);

  // The smoke is put 7 units to the side of the muzzle: 1 - 7 = -6 and 1 + 7 = 8, with y
  // unchanged. A direction with no x part, such as straight up, counts as right.
  for (const auto& [direction, x] : {std::pair{Vec2{-1, 0}, -6.f}, {{1, 0}, 8.f}, {{0, 1}, 8.f}}) {
    board().FireInTheGun({1, 2}, direction);
    EXPECT_EQ(placeOf(board().BulletSmoke), (Vec2{x, 2}));
  }
}

TEST_F(EffectsTest, SlashBloodWaitsHalfASecondAfterTheLast) {
  Object& neck = createObject("Neck");
  board().ToeMauChem(neck);
  // Calls fall at 0.48, 0.52, 1.00 and 1.04 s. Those at 0.52 and 1.04 are accepted, so the half
  // second runs from the last accepted call.
  for (const auto& [wait, spurts] : {std::pair{0.48, 1u}, {0.04, 2u}, {0.48, 2u}, {0.04, 3u}}) {
    runSeconds(wait);
    board().ToeMauChem(neck);
    EXPECT_EQ(neck.children().size(), spurts) << wait;
  }
}

TEST_F(EffectsTest, EachEffectSoundsOnItsOwnSpeaker) {
  EffectController& b = board();
  const std::vector<std::pair<std::function<void()>, Ref<Speaker>>> cases = {
      {[&] { b.ToeMau({}); }, b.AudioS},
      {[&] { b.ToeMauXanh({}); }, b.AudioS},
      {[&] { b.ToeMauChem(createObject("Neck")); }, b.AudioSDM},
      {[&] { b.ToeMauFiDao(createObject("Neck")); }, b.AudioSDM},
      {[&] { b.ToeLua({}); }, b.AudioS},
      {[&] { b.ToeDat({}); }, b.AudioS},
      {[&] { b.ToeGo({}); }, b.AudioS},
      {[&] { b.ToeSu({}); }, b.AudioS},
      {[&] { b.ToeThungGo({}); }, b.AudioSThungGo},
      {[&] { b.ToeTuyet({}); }, b.AudioS},
      {[&] { b.ToeKhoiDen({}); }, b.AudioS},
      {[&] { b.ToeNuoc({}); }, b.audioSRieng},
      {[&] { b.ToeThit({}); }, b.AudioSCP},
      {[&] { b.ToeThitDong({}); }, b.AudioSCP},
      {[&] { b.ToeXuong({}); }, b.AudioSCP},
      {[&] { b.ToeManhXuong({}); }, b.audioSRieng},
      {[&] { b.XuongXupTrai({}); }, b.AudioSCP},
      {[&] { b.XuongToeTrai({}); }, b.AudioSCP},
      {[&] { b.BanTen(); }, b.AudioSBanTen},
      {[&] { b.BoomNo({}); }, b.audioSRieng},
      {[&] { b.BoomNoNho({}); }, b.audioSRieng},
      {[&] { b.BoomXi(); }, b.audioSRieng},
      {[&] { b.AnTien({}); }, b.AudioS},
      {[&] { b.AnDM({}); }, b.AudioSDM},
      {[&] { b.AnScroll({}); }, b.AudioSDM},
      {[&] { b.AnMau({}); }, b.audioSRieng},
      {[&] { b.RoiTien(); }, b.tienRoiAudioSource},
      {[&] { b.EnterCP(); }, b.AudioSCP},
      {[&] { b.HoiSinh({}); }, b.audioSRieng},
      {[&] { b.BV(1); }, b.audioSRieng},
      {[&] { b.DamBayGau(); }, b.AudioSTrapGau},
      {[&] { b.DamBayLong(); }, b.AudioSDM},
      {[&] { b.LongRoi(); }, b.AudioSTrapGau},
      {[&] { b.PlaySoundAbi(); }, b.audioSRieng},
  };
  // Must hold each speaker named in the cases: for a missing one the search below returns the end
  // and the increment writes outside the vector.
  const std::vector<Ref<Speaker>> speakers = {
      b.AudioS,        b.audioSRieng,   b.AudioSDM,           b.AudioSCP,
      b.AudioSTrapGau, b.AudioSThungGo, b.tienRoiAudioSource, b.AudioSBanTen};
  auto played = [&] {
    std::vector<int> counts;
    for (const Ref<Speaker>& speaker : speakers) counts.push_back(speaker->timesPlayed);
    return counts;
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A full second lets the windows left by the previous case run out, so no case silences the
    // next.
    runSeconds(1);
    std::vector<int> expected = played();
    ++expected[std::ranges::find(speakers, cases[i].second) - speakers.begin()];
    cases[i].first();
    // Comparing the counts of all listed speakers also catches an effect that plays on a second
    // one or plays twice.
    EXPECT_EQ(played(), expected) << "case " << i;
  }
  // Kept out of the table because it starts two speakers, while a case allows for one.
  b.BoomXanhNo({});
  EXPECT_TRUE(b.audioSRieng->isPlaying() && b.atoet->isPlaying());
}

TEST_F(EffectsTest, AStuckBladeStaysFiveSecondsAndOneBurstingThroughThree) {
  Object& victim = createObject("Victim");
  board().KiemCam(victim);
  expectLifetime(copiesOf(board().KiemCamPhaiParticle).at(0), 5);
  board().KiemToe(victim);
  expectLifetime(copiesOf(board().KiemToePhaiParticle).at(0), 3);
}

TEST_F(EffectsTest, MissingClipsAndPresetsOnlySilenceAnEffect) {
  board().boomNoClip = {};
  board().tienroiClip.clear();
  board().BoomNo({});
  board().RoiTien();
  // Preset 8 must not become the last one; the shake still reads 2.
  board().RungDat(8);
  EXPECT_TRUE(board().BoomNoParticle->alive());
  EXPECT_EQ(lastShake(), 2);
  EXPECT_EQ(board().audioSRieng->timesPlayed + board().tienRoiAudioSource->timesPlayed, 0);
}

TEST_F(EffectsTest, TheRelayTurnsItsStylesIntoSoundShakeParticlesAndCrushing) {
  // Jar is 4 wide and stands at x = 5. Under at 7 and UnderOnLayer2 at 4 are each hit once,
  // whatever their layer, and Beside at 8 is not. Plain sets no style, so its PlayAll must change
  // nothing.
  playLevel(R"({"name": "Plain", "components": {"AudioParticleAndRung": {}}},
    {"name": "Jar", "position": [5, 5], "components": {"BoxShape": {"size": [4, 2]}, "AudioParticleAndRung": {
      "styleAudio": "Style3", "rungStyle": "RungVuaDai", "ParStyle": "Particle4", "target": ".",
      "PhutStyle": "ParticlePhut1", "targetChum": "."}}},
    {"name": "Under", "position": [7, 5], "components": {"CircleShape": {}, "CrushCounter": {}}},
    {"name": "UnderOnLayer2", "layer": 2, "position": [4, 5], "components": {"CircleShape": {}, "CrushCounter": {}}},
    {"name": "Beside", "position": [8, 5], "components": {"CircleShape": {}, "CrushCounter": {}}})");
  const AudioPlus& gadgets = *AudioPlus::Instance();
  object("Plain").send("PlayAll");
  EXPECT_EQ(gadgets.Rs, 0);
  EXPECT_EQ(lastShake(), -1);

  object("Jar").send("PlayAll");
  EXPECT_EQ(gadgets.RungAudioSource[0]->clip, gadgets.Rung03Clip.at(0));
  EXPECT_EQ(lastShake(), 6);
  EXPECT_EQ(placeOf(ParticlePlus::Instance()->ParRam4), (Vec2{5, 5}));
  EXPECT_FALSE(ParticlePlus::Instance()->ParPhut1->alive());
  EXPECT_EQ(component<CrushCounter>("Under").blows, 1);
  EXPECT_EQ(component<CrushCounter>("UnderOnLayer2").blows, 1);
  EXPECT_EQ(component<CrushCounter>("Beside").blows, 0);
}

TEST_F(EffectsTest, ObjectsRemoveThemselvesInTheirOwnTime) {
  // AutoDestruc and AutoDestruct are two components one letter apart. The particles of the last
  // case are gone by 0.1 + 1.2 = 1.3 s at the latest, yet the object goes at 1.5 s.
  const std::pair<const char*, double> cases[] = {
      {R"("Destroy": {})", 2},
      {R"("AutoDestruc": {})", 1},
      {R"("AutoDestruct": {}, "Emitter": {"playsAtOnce": true, "burst": 1, "duration": 0.1, "lifetime": 1.2})",
       1.5},
  };
  for (const auto& [components, seconds] : cases) {
    SCOPED_TRACE(components);
    openObjects(joinText(R"({"name": "Gone", "components": {)", components, R"(}},
                            {"name": "Stays", "components": {"AutoDestruct": {}}})"));
    expectLifetime(object("Gone"), seconds);
    // AutoDestruct without an emitter must leave its object alone.
    EXPECT_TRUE(findByName("Stays"));
  }
}

TEST_F(EffectsTest, APooledEffectSwitchesItselfOffEveryTime) {
  openObjects(R"({"name": "Pooled", "components": {"AutoDestruct": {"Deactive": true}, "Emitter": {}}})");
  // The second round shows that the switch-off works again after the object is reactivated, as a
  // pool needs.
  for (int round = 0; round < 2; ++round) {
    object("Pooled").setActive(true);
    runSeconds(0.6);
    EXPECT_FALSE(object("Pooled").active());
  }
}

TEST_F(EffectsTest, RotatorsTurnByDegreesASecond) {
  openObjects(R"({"name": "Eye", "rotation": 10, "components": {"Camera": {}}},
    {"name": "Z", "components": {"RotanteZ": {"speed": 15}, "AutoRotator": {"RotationSpeed": 30}}},
    {"name": "Y", "components": {"RotateObject": {"rotate": false}}}, {"name": "Flat", "components": {"BillBoard": {}}})");
  runSeconds(2);
  // Both rotators act on one object and add up: (15 + 30) * 2 = 90 degrees.
  EXPECT_NEAR(object("Z").rotation().angle(), 90, 0.01);
  // Turns 14 degrees in 2 s, even with rotate set to false.
  EXPECT_NEAR(object("Y").right().x, std::cos(toRadians(14)), 1e-4);
  EXPECT_NEAR(object("Flat").rotation().angle(), 10, 0.01);
  // DistanceVector2 gives the squared distance, 9 + 16 = 25, so compare it with squared limits.
  EXPECT_EQ(MyUtilities::DistanceVector2({0, 0}, {3, 4}), MyUtilities::Square(5));
}

TEST_F(EffectsTest, TheShowcaseFiresEveryEmitterOfTheBoard) {
  open("effects");
  runSeconds(1.5);
  std::set<std::string> unseen;
  for (const Ref<Emitter>& emitter : object("Effects").allInChildren<Emitter>())
    unseen.insert(emitter->object().name());
  // Some emitters belong to one facing only, so the entries are run once for each side.
  for (bool right : {true, false}) {
    right ? hero().TurnRight() : hero().TurnLeft();
    for (std::size_t i = 0; i < component<EffectShowcase>("Showcase").entries.size(); ++i) {
      tapKey(Key::S);
      runSeconds(0.3);
      for (const Ref<Emitter>& emitter : findAllByType<Emitter>())
        if (emitter->particleCount() > 0) unseen.erase(emitter->object().name());
    }
    placeHero({-10, kStandingY});
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

}  // namespace
}  // namespace game
