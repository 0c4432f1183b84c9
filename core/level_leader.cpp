// The scene loader that lives through the whole run.
#include "core/level_leader.h"

#include "platform/data.h"
#include "platform/describe.h"

namespace game {

COMPONENT(LevelLeader) {
  STATE(LevelToLoad, cameFrom);
  OPERATIONS(LoadThisLevel, LoadNow);
}

COMPONENT(LoadNow) { OPERATIONS(Load); }

void LevelLeader::onStart() {
  if (Instance && Instance != this) return object().destroy();
  Instance = this;
  object().keepAcrossScenes();
}

bool LevelLeader::sceneExists(const std::string& name) {
  return !name.empty() && assetFiles().exists("scenes/" + name + ".json");
}

bool LevelLeader::checkScene(const std::string& name, std::string_view asker) {
  if (sceneExists(name)) return true;
  logError(asker, ": there is no scene \"", name, "\" (scenes/", name, ".json); staying in \"", sceneName(),
           '"');
  return false;
}

void LevelLeader::LoadThisLevel(std::string lv) {
  if (!checkScene(lv, whereabouts()) || !checkScene(kLoadingScene, whereabouts())) return;
  LevelToLoad = std::move(lv);
  cameFrom = sceneName();
  loadScene(kLoadingScene);
}

void LevelLeader::LoadNow() {
  if (checkScene(LevelToLoad, whereabouts())) return loadScene(LevelToLoad);
  if (sceneExists(cameFrom)) loadScene(cameFrom);
}

void LoadNow::Load() {
  // Opened by itself, as the list of scenes may be: nobody asked for a scene.
  if (!LevelLeader::Instance || LevelLeader::Instance->LevelToLoad.empty()) {
    logInfo("[LoadNow] no scene was asked for, so there is nothing to load");
    return;
  }
  LevelLeader::Instance->LoadNow();
  run(watchTheLoad());
}

// A target that is there but cannot be read leaves this scene in place: go back where we came from.
Routine LoadNow::watchTheLoad() {
  co_await nextFrame();
  const LevelLeader& loader = *LevelLeader::Instance;
  logError("[LoadNow] the scene \"", loader.LevelToLoad, "\" could not be opened; going back to \"",
           loader.cameFrom, '"');
  if (loader.cameFrom != LevelLeader::kLoadingScene && LevelLeader::sceneExists(loader.cameFrom))
    loadScene(loader.cameFrom);
}

}  // namespace game
