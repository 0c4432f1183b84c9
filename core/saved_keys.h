// The one place for the keys of the save file: name, type and first-run value.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace game::saved {

struct IntKey {
  std::string name;
  int firstRun = 0;

  bool exists() const;
  // 0 when missing.
  int read() const;
  void write(int value) const;
};

struct FloatKey {
  std::string name;
  float firstRun = 0;

  bool exists() const;
  float read() const;
  void write(float value) const;
};

struct TextKey {
  std::string name;
  std::string firstRun;

  bool exists() const;
  std::string read() const;
  void write(std::string value) const;
};

inline const IntKey gold{"_Gold"}, diamonds{"_DM"}, deaths{"_Chet"}, skillPoints{"_SkillPoint"};

// The consent answer: 1 accepted, 0 declined; missing until asked.
inline const IntKey consent{"npa"};

inline const FloatKey audioValue{"AudioValue", 1};  // The listener volume set at boot.
inline const IntKey musicOn{"MusicOn", 1};
inline const IntKey theme{"Theme"};  // The music track of the next ordinary level.

constexpr int kTopUpgradeLevel = 10;
inline const IntKey attackLevel{"_LvAtt"}, dashLevel{"_LvDash"}, hpLevel{"_LvHP"}, transformLevel{"_LvTrans"};
inline const IntKey resistanceLevel{"_LvKhang", 8};

inline const TextKey costumeInUse{"TransInUse", "T0"};
inline const IntKey firstCostumeOwned{"T0C", 1};
inline const std::string kNoMask = "M0";
inline const TextKey maskInUse{"MaskInUse", kNoMask};
inline const IntKey noMaskOwned{"M0C", 1};

// By the level's number as text: -1 locked, 0 open, 1 to 3 best stars.
inline IntKey levelProgress(std::string level) { return {std::move(level)}; }
// Artifacts 1 to 8: the level that hides it, and 1 once it is found.
inline TextKey artifactLevel(int artifact) { return {'A' + std::to_string(artifact)}; }
inline IntKey artifactFound(int artifact) { return {'A' + std::to_string(artifact) + 'C'}; }

// Quest n: 0 not given, 1 given, 2 done, 3 turned in, 4 failed.
inline IntKey questState(int quest) { return {"_q_" + std::to_string(quest)}; }
// A tutorial hint under the name set on it: 1 once a level holding it has started, 2 once seen.
inline IntKey hintSeen(std::string name) { return {std::move(name)}; }

// When `lead` is missing, gives it and the keys that go with it their first-run values, and saves. A
// value that is already there is never overwritten.
void ensureFirstRun(const IntKey& lead, std::initializer_list<IntKey> others = {});
void ensureFirstRun(const TextKey& lead, std::initializer_list<IntKey> others = {});
void ensureFirstRun(const FloatKey& lead, std::initializer_list<IntKey> others = {});

// The groups that the boot scene writes and every level repeats, each tested by its first key.
void ensureUpgradeDefaults();
void ensureCurrencyDefaults();
void ensureLookDefaults();

// Save files can be wrong; both of these log a value that makes no sense, and leave it in the file.
// The level, brought into 0..kTopUpgradeLevel.
int readUpgradeLevel(const IntKey& key);
// n for the costumes "T0" to "T11".
std::optional<int> readCostumeNumber();

}  // namespace game::saved
