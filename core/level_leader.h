// The scene loader.
#pragma once

#include "core/game.h"

namespace game {

// The scene loader: one for the whole run, kept across scene loads. Every scene change from inside a
// level passes through the one-frame scene "LevelLeader", so that the level is gone before the next
// one is read.
class LevelLeader : public Component {
 public:
  static constexpr const char* kLoadingScene = "LevelLeader";
  static inline Ref<LevelLeader> Instance;

  std::string LevelToLoad;
  std::string cameFrom;  // The scene that asked, to go back to if the target cannot be opened.

  void onStart() override;

  // Leaves the current scene for `lv`, by way of "LevelLeader". A scene that does not exist is
  // refused with an error, and the current scene goes on.
  void LoadThisLevel(std::string lv);
  void LoadNow();

  // Whether a scene of that name exists.
  static bool sceneExists(const std::string& name);
  // The same, logging an error that names the scene when it does not.
  static bool checkScene(const std::string& name, std::string_view asker);
};

// In the scene "LevelLeader": as soon as it starts, the loader goes on to its target.
class LoadNow : public Component {
 public:
  void onStart() override { Load(); }
  void Load();

 private:
  Routine watchTheLoad();
};

}  // namespace game
