// The bomb carriers, soldier and skeleton: one blast a bomb, the shielded carrier, the chain, the rings
// around the blast, the dropped bomb and the fan.
#include "tests/enemies/sweep_giant_bomb_test.h"

namespace game {
namespace {

class BombCarrierTest : public SweepGiantBombTest {
 protected:
  static std::string carrier(const std::string& name, float x, bool skeleton, const std::string& fields = "") {
    return skeleton ? boneCarrier(name, x, fields) : still<LinhOmBom>(name, x, fields);
  }
  Object& carrierOf(const std::string& name, bool skeleton) {
    return object(name + (skeleton ? "/Skeleton" : "/Soldier"));
  }
  bool& spent(const std::string& name, bool skeleton) {
    return skeleton ? component<LinhXuongOmBom>(name + "/Skeleton").noChua : the<LinhOmBom>(name).noChua;
  }
};

// Shielded, he lives through his own blast; the bomb is spent all the same: a second blast does
// nothing and his later death drops nothing.
TEST_F(BombCarrierTest, AShieldedCarrierSurvivesHisOwnBlastOnceAndDropsNothingLater) {
  for (const bool skeleton : {false, true}) {
    SCOPED_TRACE(skeleton ? "skeleton" : "soldier");
    start(carrier("A", 0, skeleton, R"("hp": 1)"), -30);
    hub().crit = -1;
    Object& a = carrierOf("A", skeleton);
    MessageSpy& spy = a.add<MessageSpy>();
    a.send("BaoVeAnh");
    a.send("AttackNo");
    EXPECT_TRUE(spent("A", skeleton));
    EXPECT_GE(spy.exp, 1) << "his own blast reached him";
    const int heard = spy.exp;
    EXPECT_TRUE(board().BoomNoParticle->isPlaying());
    a.send("AttackNo");
    EXPECT_EQ(spy.exp, heard) << "once per life";
    a.send("ThoiBaoVe");
    const Ref<Object> alive = a;
    a.send("Hit", Vec2{});
    runFrames(1);
    EXPECT_EQ(bombsDropped(), 0);
    if (!skeleton) {
      EXPECT_TRUE(alive) << "a corpse for 5 s";
    }
  }
}

// One carrier's blast kills his neighbour as a blast death: a soldier's bomb is then lost, a skeleton
// throws his.
TEST_F(BombCarrierTest, ABlastKillsTheNeighbourWhoseBombIsLostOrThrownByKind) {
  for (const bool skeleton : {false, true}) {
    SCOPED_TRACE(skeleton ? "skeleton" : "soldier");
    start(carrier("A", 0, skeleton) + "," + carrier("B", 2, skeleton, R"("force": 0)"), -30);
    const Ref<Object> a = carrierOf("A", skeleton), b = carrierOf("B", skeleton);
    a->send("AttackNo");
    runFrames(1);
    EXPECT_FALSE(a) << "gone at once";
    EXPECT_FALSE(b) << "a blast death";
    EXPECT_EQ(bombsDropped(), skeleton ? 1 : 0);
  }
}

// With the hub's contact radius at 7: within 4 the hero hears "Exp", at 5 he is knocked down, at 8
// nothing; a shielded hero within 4 is neither killed nor knocked down.
TEST_F(BombCarrierTest, TheRingsAroundASoldierCarriersBlast) {
  struct Case {
    float d;
    bool shielded;
    bool exp, knocked;
  } cases[] = {{3.5f, false, true, false}, {5, false, false, true}, {8, false, false, false}, {3.5f, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(joinText(c.d, c.shielded ? " shielded" : ""));
    start(carrier("A", 0, false), -c.d);
    hub().explorRadiusContact = 7;
    if (c.shielded) hero().tgbv = now() + 100;
    runFrames(1);
    MessageSpy& heroSpy = hero().object().add<MessageSpy>();
    carrierOf("A", false).send("AttackNo");
    EXPECT_EQ(heroSpy.exp > 0, c.exp);
    EXPECT_EQ(hero().ngaNgua, c.knocked);
    runFrames(1);
    EXPECT_EQ(hero().isDieing, c.exp && !c.shielded);
  }
}

// A dash kills him outright; his bomb, dropped where he stood, blows up the dasher still beside it.
TEST_F(BombCarrierTest, ADashKillDropsTheBombThatKillsTheDasherStillBesideIt) {
  start(carrier("A", 0, false, R"("force": 0, "hp": 5)"), -2);
  Object& a = carrierOf("A", false);
  a.send("DashOver");
  EXPECT_TRUE(the<LinhOmBom>("A").EnemyDead);
  runFrames(1);
  ASSERT_EQ(bombsDropped(), 1);
  runSeconds(1.9);
  EXPECT_FALSE(hero().isDieing);
  runSeconds(0.2);
  EXPECT_EQ(bombsDropped(), 0);
  EXPECT_TRUE(hero().isDieing);
}

// A carrier that walks into the fan on his patrol blows up there.
TEST_F(BombCarrierTest, TheFanSetsOffAPatrollingCarrier) {
  for (const bool skeleton : {false, true}) {
    SCOPED_TRACE(skeleton ? "skeleton" : "soldier");
    const std::string post =
        skeleton ? skeletonPost("A", "enemies/bomb_skeleton", "LinhXuongOmBom", 0,
                                R"("speed": 0, "watchDistance": 0, "maxTimeWork": 20, "minTimeWork": 20)")
                 : kind<LinhOmBom>("A", 0, R"("speed": 0, "watchDistance": 0, "maxTimeWork": 20, "minTimeWork": 20)");
    start(post + R"(, {"name": "Fan", "template": "level/explosive_fan", "position": [-2.5, 0.8]})", 20);
    const Ref<Object> a = carrierOf("A", skeleton);
    if (skeleton)
      component<LinhXuongOmBom>("A/Skeleton").speed = 3;
    else
      the<LinhOmBom>("A").speed = 3;
    EXPECT_TRUE(runUntil([&] { return !a; }, 3));
    EXPECT_TRUE(board().BoomNoParticle->isPlaying());
  }
}

}  // namespace
}  // namespace game
