// The enemies', the hero's and the gadgets' sounds.
#include "core/audio_enemy.h"
#include "core/audio_player.h"
#include "core/audio_plus.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using testing::Contains;

// playLevel() runs in the constructor, before each test body. enemies() and voice() dereference
// their singletons without a check, so they rely on the played level having created them.
class SoundBanksTest : public LevelTest {
 protected:
  SoundBanksTest() { playLevel(); }
  AudioEnemy& enemies() { return *AudioEnemy::Instance(); }
  AudioPlayer& voice() { return *AudioPlayer::Instance(); }
  // A speaker nobody has used, as another enemy would have.
  Speaker& newEnemy() { return createObject("Enemy").add<Speaker>(); }
  // The speaker is new for each call, so a count above zero can only come from this cry. Refusals
  // seen through this helper therefore come from a limit kept outside the speaker.
  template <class Cry>
  bool sounds(Cry cry) {
    Speaker& speaker = newEnemy();
    cry(speaker);
    return speaker.timesPlayed > 0;
  }
};

TEST_F(SoundBanksTest, PicksAvoidTheirHistoryAndShortListsFallBack) {
  int last = 0, beforeLast = 0;
  std::vector<int> deep, shallow;
  // Four entries less the two remembered picks leave at least two to choose from, so a repeat
  // within two steps is never forced.
  for (int i = 0; i < 60; ++i) deep.push_back(pickUnrepeated(std::vector{0, 1, 2, 3}, last, beforeLast));
  // With two entries and one remembered pick the only legal sequence is strict alternation.
  for (int i = 0; i < 60; ++i) shallow.push_back(pickUnrepeated(std::vector{0, 1}, last));
  for (int i = 2; i < 60; ++i) {
    EXPECT_TRUE(deep[i] != deep[i - 1] && deep[i] != deep[i - 2]);
    EXPECT_NE(shallow[i], shallow[i - 1]);
  }

  // Whatever the history holds, the result must come from the list itself: either entry of two,
  // the sole entry of one, and a plain 0 when the list is empty.
  last = 0, beforeLast = 1;
  EXPECT_THAT(pickUnrepeated(std::vector{5, 6}, last, beforeLast), testing::AnyOf(5, 6));
  EXPECT_EQ(pickUnrepeated(std::vector{5}, last), 5);
  EXPECT_EQ(pickUnrepeated(std::vector<int>{}, last), 0);
}

TEST_F(SoundBanksTest, EachTemperDrawsFromItsOwnPoolWithItsOwnHistory) {
  std::vector<Ref<Speaker>> crazed;
  for (int i = 0; i < 9; ++i) {
    crazed.push_back(enemies().GetAudioSource(true));
    // A calm pick falls between every two crazed ones. If both pools shared one history, these
    // picks would disturb the runs of three checked below.
    EXPECT_THAT(enemies().enemyAudioSource, Contains(enemies().GetAudioSource(false)));
  }
  // Nine picks contain seven runs of three, the last starting at index 6. Each run must be a
  // permutation of the crazed pool, so no speaker comes back before the other two have had their
  // turn.
  for (int i = 0; i < 7; ++i)
    EXPECT_THAT(std::vector(&crazed[i], &crazed[i] + 3),
                testing::UnorderedElementsAreArray(enemies().enemyThanKinhAudioSource));
}

TEST_F(SoundBanksTest, AttackCriesShareOneThrottleAcrossTheLevel) {
  auto strong = [&](Speaker& s) { enemies().KeuAttStrong(s, false); };
  auto normal = [&](Speaker& s) { enemies().KeuAttNormal(s, true); };
  EXPECT_TRUE(sounds(strong));
  runSeconds(1.5);
  EXPECT_FALSE(sounds(normal));
  // The ranger's cry sounds inside the others' gap and does not restart it: the normal cry passes
  // 0.6 s later, 2.1 s after the strong one.
  EXPECT_TRUE(sounds([&](Speaker& s) { enemies().KeuAttRanger(s, false); }));
  runSeconds(0.6);
  EXPECT_TRUE(sounds(normal));
  runSeconds(0.9);
  // The strong cry is refused 0.9 s after the normal one and allowed at 1.1 s, so the refused
  // attempt must not restart the gap.
  EXPECT_FALSE(sounds(strong));
  runSeconds(0.2);
  EXPECT_TRUE(sounds(strong));
}

TEST_F(SoundBanksTest, DeathCriesFitTheDeathAndComeAtMostTwiceASecond) {
  auto cry = [&](Speaker& s) { enemies().KeuGiayChet(s, false, false); };
  const struct {
    bool crazed, dashed;
    const Sounds& clips;
  } cases[] = {{false, false, enemies().ClipChet},
               {true, false, enemies().ClipChetThanKinh},
               {true, true, enemies().ClipChetDash}};
  for (const auto& c : cases) {
    Speaker& dying = newEnemy();
    enemies().KeuGiayChet(dying, c.crazed, c.dashed);
    EXPECT_THAT(c.clips, Contains(dying.clip));
    // At 0.3 s the next cry is refused. The second 0.3 s makes 0.6 s since the last audible cry,
    // enough for the next case to sound.
    runSeconds(0.3);
    EXPECT_FALSE(sounds(cry));
    runSeconds(0.3);
  }
  // At rate 0 a dash death is silent, yet it still uses up the gap: the ordinary cry straight
  // after it is refused although 0.6 s have passed since the last audible one.
  hub().DashChetRateKeu = 0;
  EXPECT_FALSE(sounds([&](Speaker& s) { enemies().KeuGiayChet(s, false, true); }));
  EXPECT_FALSE(sounds(cry));
}

TEST_F(SoundBanksTest, HisVoiceKeepsItsGapsWhileHisMovesAlwaysSound) {
  auto spoken = [&] {
    return voice().AudioSource_Voice_Jump->timesPlayed + voice().AudioSource_Voice_Chem->timesPlayed;
  };
  auto moveALot = [&] {
    for (int i = 0; i < 50; ++i) voice().JumpPlay();
    for (int i = 0; i < 50; ++i) voice().ChemPlay();
  };
  moveALot();
  runSeconds(7.9);
  moveALot();
  EXPECT_EQ(spoken(), 1);
  // Two rounds of 50 jumps and 50 strikes give 200 effects, against a single spoken line.
  EXPECT_EQ(voice().AudioSource_Jump->timesPlayed + voice().AudioSource_Eff_Chem->timesPlayed, 200);

  // The call made while he is hurt must neither play nor block the next one, so the count ends at
  // exactly 1.
  hero().isHurt = true;
  voice().playerDashOk(2);
  hero().isHurt = false;
  voice().playerDashOk(2);
  EXPECT_EQ(voice().AudioSource_DashOk->timesPlayed, 1);
  // The two checks bracket 4 s after the dash line: nothing is spoken at 3.9 s, and one more line
  // at 4.1 s.
  runSeconds(3.9);
  moveALot();
  EXPECT_EQ(spoken(), 1);
  runSeconds(0.2);
  moveALot();
  EXPECT_EQ(spoken(), 2);
}

TEST_F(SoundBanksTest, HisDeathCryFitsTheCauseAndSilencesHisOtherVoices) {
  const std::pair<const char*, const Sounds&> cases[] = {{"KillZone", voice().AudioClip_DeathKillZone},
                                                         {"Doc", voice().AudioClip_DeathDoc},
                                                         {"Chay", voice().AudioClip_DeathChay},
                                                         {"Bang", voice().AudioClip_Death}};
  for (const auto& [cause, clips] : cases) {
    voice().PlayerDuDay();
    voice().PlayerDie(cause);
    EXPECT_THAT(clips, Contains(voice().AudioSource_Death->clip));
    EXPECT_FALSE(voice().AudioSource_Voice_Jump->isPlaying());
  }
}

TEST_F(SoundBanksTest, AHitEnemyCriesOutHalfTheTime) {
  int cries = 0;
  // No time passes between the calls and each has its own speaker, so the tries differ only by
  // chance. Around an expected 500 the standard deviation is about 16, which puts the limits some
  // three deviations away.
  for (int i = 0; i < 1000; ++i) cries += sounds([&](Speaker& s) { enemies().Keu1Tieng(s, false); });
  EXPECT_GT(cries, 450);
  EXPECT_LT(cries, 550);
}

TEST_F(SoundBanksTest, ComingBackToACheckpointSometimesSpeaksOverTheDeathCry) {
  int spoken = 0;
  for (int i = 0; i < 100; ++i) {
    voice().PlayerDie("Bang");
    const int before = voice().AudioSource_Checkpoint->timesPlayed;
    voice().ComebackCP();
    const bool speaks = voice().AudioSource_Checkpoint->timesPlayed > before;
    spoken += speaks;
    // Speaking must stop the death cry, and staying silent must leave it running. PlayerDie()
    // starts the cry anew in each pass, so one pass cannot decide the next.
    EXPECT_EQ(voice().AudioSource_Death->isPlaying(), !speaks);
  }
  EXPECT_GT(spoken, 15);
  EXPECT_LT(spoken, 45);
}

TEST_F(SoundBanksTest, TheHookBitesAFifthOfASecondAfterTheThrow) {
  voice().PlayerPhiMoc();
  EXPECT_EQ(voice().AudioSource_PhiMoc->clip, voice().AudioClip_PhiMoc);
  runSeconds(0.18);
  EXPECT_EQ(voice().AudioSource_PhiMoc->clip, voice().AudioClip_PhiMoc);
  runSeconds(0.04);
  EXPECT_EQ(voice().AudioSource_PhiMoc->clip, voice().AudioClip_MocDinh);
}

TEST_F(SoundBanksTest, GadgetPoolsTakeTurnsEvenForASilentCall) {
  AudioPlus& gadgets = *AudioPlus::Instance();
  ASSERT_EQ(gadgets.RungAudioSource.size(), 3u);
  // Four calls over three speakers land on 0, 1, 2 and 0 again. Sets 7 and -1 play nothing but
  // still take speakers 1 and 2, so set 4 comes back to speaker 0.
  for (int set : {0, 7, -1, 4}) gadgets.AudioDatRung(set);
  EXPECT_EQ(gadgets.RungAudioSource[0]->timesPlayed, 2);
  EXPECT_EQ(gadgets.RungAudioSource[0]->clip, gadgets.Rung05Clip.at(0));
  EXPECT_EQ(gadgets.RungAudioSource[1]->timesPlayed + gadgets.RungAudioSource[2]->timesPlayed, 0);

  gadgets.BanDanBang({});
  // Both shot sounds draw from one pool: the first call took speaker 0, so this one gets speaker
  // 1, which is also moved to the given position.
  gadgets.BanDanLua({3, 4, 0});
  EXPECT_EQ(gadgets.DanSpamAudioSource[1]->clip, gadgets.DanLua_Clip);
  EXPECT_EQ(gadgets.DanSpamAudioSource[1]->object().position(), Vec3(3, 4, 0));
}

TEST_F(SoundBanksTest, AOneShotSoundObjectGoesAfterItsClip) {
  // Held as a Ref because the object is destroyed during the test; the Ref then turns false, where
  // a plain reference would dangle.
  const Ref<Speaker> speaker = newEnemy();
  const Sound clip("effects/explosion");
  speaker->object().add<AudioTuDo>().PlayAudioTuDo(clip, 0.5f);
  EXPECT_FALSE(speaker->isPlaying());
  speaker->object().send("PlayAud", "effects/explosion");
  EXPECT_TRUE(speaker->isPlaying());
  // The object is still there 0.15 s after the clip's length and gone at 0.25 s, so the clip is
  // never cut short.
  runSeconds(clip.length() + 0.15);
  EXPECT_TRUE(speaker);
  runSeconds(0.1);
  EXPECT_FALSE(speaker);
}

}  // namespace
}  // namespace game
