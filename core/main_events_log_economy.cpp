// The hub's counters, money bags, the gold hidden in jars, and the sounds it plays for others.
#include "core/ability_manager_ui.h"
#include "core/effect_controller.h"
#include "core/hud_text.h"
#include "core/main_events_log.h"
#include "core/star_ui.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// The counters changed below live in memory. They reach the save file only through the flow code,
// at a death, a checkpoint return or a finish.
void MainEventsLog::describeEconomyAndHud(ClassInfo& table) {
  using Self = MainEventsLog;
  FIELDS(AudioClip_EnemyXienkk, AudioClip_EnemyXienkg, AudioClip_EnemyChem, AudioClip_EnemyChemK,
         AudioClip_Set, AudioClip_3mang, tingtingDm, tingtingG, AudioClip_AnKey, AudioClip_NoKey);
  // The methods use these references without a null test, so each must be set before the first
  // event arrives.
  REQUIRED(HUDOut, HUDCrit, starUI, AudioSource_Event, AudioSource_Ting, AudioSource_SetGiat,
           AudioSource_EnemyXien, AudioSource_EnemyChem, AudioSource_Click, AudioSource_Click_Failse,
           AudioSource_Key, AudioSource_CanGat);
  OPERATIONS(AnTien, AnDM, AnMau, An2Mau, AnScroll, TruPhiSum, AnKey, XaKey, NoKey, HienAtfWarning,
             RoiTuiTien, BinhRegester, XuLiBinh, DashCoolDownFill, ChemCoolDownFill, FiCoolDownFill,
             TransCoolDownFill, Trans2CoolDownFill, UpdateValue1, UpdateValue2, UpdateValue3, UpdateValue4,
             BienHinh, RemoveSkillsButton, GetSkillsButton, CritHUD, CritHUDX, SuoiAmIn, SuoiAmOut, TiengLua,
             BDLanh, EnemyChemK, EnemyChem, EnemyXienKK, EnemyXienKG, SetGiat, DapCanGat, TingTingG,
             TingTingDM, Get1AbiFree);
}

namespace {

// The two jar amounts are both inclusive; XuLiBinh adds one to the upper because randomInt leaves
// its upper bound out. kJarChance counts draws out of 100.
constexpr float kBagDropDelay = 0.4f, kBagForce = 1300;
constexpr int kJarPasses = 3, kJarChance = 34, kLeastJarGold = 130, kMostJarGold = 169;
constexpr float kStabSoundGap = 3;

}  // namespace

// Both labels get the same string, so a counter shown through here never differs from its twin.
void MainEventsLog::showCounter(int value, UiLabel& text, UiLabel& twin) {
  text.text = twin.text = std::to_string(value);
}

// Returns the first problem found, or an empty string when there is none. The clip lists are
// checked because playRandom needs something to pick from; the single clips go through playIfSet
// and are not checked here.
std::string MainEventsLog::problem() const {
  const std::pair<const char*, const Sounds*> lists[] = {{"AudioClip_EnemyXienkk", &AudioClip_EnemyXienkk},
                                                         {"AudioClip_EnemyXienkg", &AudioClip_EnemyXienkg},
                                                         {"AudioClip_EnemyChem", &AudioClip_EnemyChem},
                                                         {"AudioClip_EnemyChemK", &AudioClip_EnemyChemK},
                                                         {"AudioClip_Set", &AudioClip_Set}};
  for (const auto& [name, clips] : lists)
    if (clips->empty()) return joinText('"', name, "\" needs at least one clip");
  // Equal ends are refused too: 5 and 5 leave randomInt no value to draw, while 5 and 6 always
  // give 5.
  const std::pair<const char*, std::pair<int, int>> ranges[] = {
      {"minCoinNho, maxCoinNho", {minCoinNho, maxCoinNho}},
      {"minCoinTo, maxCoinTo", {minCoinTo, maxCoinTo}},
      {"minDM, maxDM", {minDM, maxDM}}};
  for (const auto& [names, range] : ranges)
    if (range.first >= range.second)
      return joinText('"', names,
                      "\" must be a range from the first up to but not including the second; they are ",
                      range.first, " and ", range.second);
  // stepFreezeMeter divides by freezzTimeTo. Writing the test as a negated comparison also catches
  // a value that is not a number.
  if (freezzLevel && !(freezzTimeTo > 0)) return R"("freezzTimeTo" must be above 0 on a cold level)";
  return {};
}

// A t of 0 draws from the small range, any other number from the large one.
void MainEventsLog::AnTien(int t, Ref<Object> p) {
  int amount = t == 0 ? randomInt(minCoinNho, maxCoinNho) : randomInt(minCoinTo, maxCoinTo);
  // Doubling comes before the sum and the popup, so both show the same gain: a draw of 7 adds 14
  // and shows 14.
  if (G2) amount *= 2;
  coin += amount;
  showCounter(coin, *CoinText, *CoinText1);
  HUDOut->ShowCoinHudOut(amount, p);
}

// G2 does not touch diamonds; the drawn amount is added as it is.
void MainEventsLog::AnDM(Ref<Object> p) {
  const int amount = randomInt(minDM, maxDM);
  dM += amount;
  showCounter(dM, *DMText, *DMText1);
  HUDOut->ShowDMHudOut(amount, p);
}

void MainEventsLog::AnMau() {
  ++Life;
  showCounter(Life, *Life_bar, *Life_bar1);
}

void MainEventsLog::An2Mau() {
  Life += 2;
  showCounter(Life, *Life_bar, *Life_bar1);
}

// The count does more than light a star here: Finish turns it into gold stars, and SaveResuil
// compares it with oldScroll.
void MainEventsLog::AnScroll() {
  ++newScroll;
  starUI->ShowStar(newScroll);
}

// The popup takes the negated fee: with 200 coins a fee of 50 leaves 150 and shows -50 at the
// hero.
void MainEventsLog::TruPhiSum(int i) {
  coin -= i;
  showCounter(coin, *CoinText, *CoinText1);
  HUDOut->ShowCoinHudOut(-i, &ZekriMovScript->object());
}

void MainEventsLog::AnKey() {
  ++key;
  KeyUi->object().setActive(true);
  playIfSet(*AudioSource_Key, AudioClip_AnKey);
}

// The icon stands for having at least one key, so it goes out only with the last: from 2 keys to 1
// it stays lit.
void MainEventsLog::XaKey() {
  --key;
  if (key <= 0) KeyUi->object().setActive(false);
}

void MainEventsLog::NoKey() { playIfSet(*AudioSource_Key, AudioClip_NoKey); }

void MainEventsLog::HienAtfWarning() {
  if (A3) AtfWarning->setActive(true);
}

// r runs from 1 to 99, so a chance of n percent drops on n - 1 draws in 99.
void MainEventsLog::RoiTuiTien(Vec3 Postr, bool chetdash) {
  // With a chance of 25, draws 1 to 24 drop a bag. A chance of 100 always drops, since r stops at
  // 99, and a chance of 1 never does.
  const int r = randomInt(1, 100);
  bool drops;
  // Three cases: without chetdash the tiLeDropFi chance applies; with it, DropingByDash leaves the
  // answer to d5DropByDash with no luck involved, and otherwise tiLeDropChem applies.
  if (!chetdash)
    drops = tiLeDropFi > static_cast<float>(r);
  else if (ZekriMovScript->DropingByDash)
    drops = d5DropByDash;
  else
    drops = tiLeDropChem > static_cast<float>(r);
  if (drops) run(dropMoneyBag({Postr.x, Postr.y - 0.5f, Postr.z}));
}

// The position is taken by value because the routine goes on after its caller has returned; a
// reference could be dangling by the time the wait ends.
Routine MainEventsLog::dropMoneyBag(Vec3 at) {
  co_await waitSeconds(kBagDropDelay);
  Object& bag = copyObject(*tuiTienBeObj, at);
  // The direction is brought to length 1 before scaling, so each bag gets the same force and only
  // the angle varies, up to about 19 degrees either side of straight up.
  bag.get<Body>()->push(Vec2{randomFloat(-0.35f, 0.35f), 1}.unit() * kBagForce);
  effController->RoiTien();
}

// Jars must register before XuLiBinh runs, or that run passes them by. A jar registered twice has
// two entries and could be given gold twice.
void MainEventsLog::BinhRegester(Ref<Object> binh) { binhList.push_back(binh); }

// Up to three passes over the jars, a third of them getting gold in each, until the sum passes maxGold.
// A jar broken before this runs leaves an empty entry, which is passed over.
void MainEventsLog::XuLiBinh() {
  // Runs parallel to binhList and lasts through the passes, so no entry is given gold twice.
  std::vector<bool> given(binhList.size(), false);
  int sum = 0;
  for (int pass = 0; pass < kJarPasses; ++pass)
    for (std::size_t n = 0; n < binhList.size(); ++n) {
      if (given[n] || !binhList[n]) continue;
      // Draws 0 to 33 go on, 34 in 100. If maxGold never ends the run, an entry misses all three
      // passes with a chance of 0.66 cubed, about 29 percent.
      if (randomInt(0, 100) >= kJarChance) continue;
      const int amount = randomInt(kLeastJarGold, kMostJarGold + 1);
      binhList[n]->send("CapTien", amount);
      given[n] = true;
      sum += amount;
      // The test follows the gift, so the total can end above maxGold by up to 169. With maxGold
      // at 300, two jars of 150 do not stop the run, and a third may bring the sum to 469.
      if (sum > maxGold) return;
    }
}

void MainEventsLog::CritHUD(Vec3 p) {
  HUDCrit->ShowHudPos(p + Vec3{0, 2, 0});
  ZekriMovScript->CritEnemy();
}

void MainEventsLog::CritHUDX(Vec3 p) {
  HUDCrit->ShowHudPos(p + Vec3{0, 2, 0});
  ZekriMovScript->CritEnemyX();
}

void MainEventsLog::EnemyChemK() { playRandom(*AudioSource_EnemyChem, AudioClip_EnemyChemK); }

void MainEventsLog::EnemyChem() { playRandom(*AudioSource_EnemyChem, AudioClip_EnemyChem); }

void MainEventsLog::EnemyXienKK() {
  // Both stab sounds share timeToEnemyXien, so either one silences both for the gap. A failed
  // chance leaves the time unchanged, and the next stab may try again at once.
  if (now() <= timeToEnemyXien || !chance(90)) return;
  playRandom(*AudioSource_EnemyXien, AudioClip_EnemyXienkk);
  timeToEnemyXien = now() + kStabSoundGap;
}

void MainEventsLog::EnemyXienKG() {
  if (now() <= timeToEnemyXien || !chance(90)) return;
  playRandom(*AudioSource_EnemyXien, AudioClip_EnemyXienkg);
  timeToEnemyXien = now() + kStabSoundGap;
}

void MainEventsLog::SetGiat(Vec3 p) {
  // The source is moved first so that the clip starts at p and not where the last one sounded.
  AudioSource_SetGiat->object().setPosition(p);
  playRandom(*AudioSource_SetGiat, AudioClip_Set);
}

void MainEventsLog::DapCanGat() { AudioSource_CanGat->play(); }

void MainEventsLog::TingTingG() { playIfSet(*AudioSource_Ting, tingtingG); }

void MainEventsLog::TingTingDM() { playIfSet(*AudioSource_Ting, tingtingDm); }

void MainEventsLog::Get1AbiFree() {
  // Without a roulette in the scene the request is dropped silently.
  if (Ref<AbilityManagerUI> roulette = AbilityManagerUI::instance) roulette->WatchAdFreeAbilityButton();
}

}  // namespace game
