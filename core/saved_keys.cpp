// Reading and writing the save file's keys, with their first-run values and checks.
#include "core/saved_keys.h"

#include "core/game.h"
#include "platform/store.h"

namespace game::saved {
namespace {

// Costume names run from T0 to T11.
constexpr int kCostumeCount = 12;

template <class Key>
void ensureGroup(const Key& lead, std::initializer_list<IntKey> others) {
  // The lead key stands for its whole group: once it exists, the others are not looked at. A key
  // added to a group later therefore gets no first value in a save that already has the lead.
  if (lead.exists()) return;
  lead.write(lead.firstRun);
  for (const IntKey& key : others)
    if (!key.exists()) key.write(key.firstRun);
  store().save();
}

}  // namespace

bool IntKey::exists() const { return store().has(name); }
int IntKey::read() const { return store().readInt(name); }
void IntKey::write(int value) const { store().writeInt(name, value); }

bool FloatKey::exists() const { return store().has(name); }
float FloatKey::read() const { return store().readFloat(name); }
void FloatKey::write(float value) const { store().writeFloat(name, value); }

bool TextKey::exists() const { return store().has(name); }
std::string TextKey::read() const { return store().readText(name); }
void TextKey::write(std::string value) const { store().writeText(name, std::move(value)); }

// The template is private to this file; these overloads offer it for the three kinds of lead key.
void ensureFirstRun(const IntKey& lead, std::initializer_list<IntKey> others) { ensureGroup(lead, others); }
void ensureFirstRun(const TextKey& lead, std::initializer_list<IntKey> others) { ensureGroup(lead, others); }
void ensureFirstRun(const FloatKey& lead, std::initializer_list<IntKey> others) { ensureGroup(lead, others); }

void ensureUpgradeDefaults() { ensureFirstRun(attackLevel, {dashLevel, hpLevel, transformLevel, resistanceLevel}); }
void ensureCurrencyDefaults() { ensureFirstRun(gold, {diamonds, skillPoints, deaths, musicOn}); }
void ensureLookDefaults() {
  // Costume and mask are separate groups, so having one set does not hold back the other.
  ensureFirstRun(costumeInUse, {firstCostumeOwned});
  ensureFirstRun(maskInUse, {noMaskOwned});
}

// The clamped level is only returned, not written back, so a bad entry stays in the file and is
// logged at each read. A stored -2 reads as 0.
int readUpgradeLevel(const IntKey& key) {
  const int found = key.read(), level = std::clamp(found, 0, kTopUpgradeLevel);
  if (level != found)
    logError(store().path(), ": \"", key.name, "\" is ", found, ", outside 0 to ", kTopUpgradeLevel,
             "; using ", level);
  return level;
}

// Turns the stored name into its number: "T3" gives 3. Names such as "T12" or "t3" match nothing,
// and the caller must handle the empty result.
std::optional<int> readCostumeNumber() {
  const std::string worn = costumeInUse.read();
  for (int number = 0; number < kCostumeCount; ++number)
    if (worn == 'T' + std::to_string(number)) return number;
  logError(store().path(), ": \"", costumeInUse.name, "\" is \"", worn, "\", which is no costume");
  return std::nullopt;
}

}  // namespace game::saved
