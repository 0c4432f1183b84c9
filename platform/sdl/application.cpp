// Web addresses, the screen saver and quitting, through SDL.
#include "platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

// Carries the game's requests to the desktop: opening web addresses, keeping the screen awake,
// quitting and looking for a network link. The opener, the link check and the awake flag sit in
// one Application record reached through the current engine. With no real screen, neither the
// default opener nor keepScreenAwake() touches the desktop.
bool onRealScreen() {
  const char* name = SDL_GetCurrentVideoDriver();
  // SDL returns null while no video driver is initialised, and a string_view must not be built
  // from null.
  const std::string_view driver = name ? name : "dummy";
  return driver != "dummy" && driver != "offscreen";
}

// SDL hands the address to the desktop's opener as one argument, without a shell.
bool openInBrowser(const std::string& address) {
  if (onRealScreen()) return SDL_OpenURL(address.c_str()) == 0;
  logInfo("no screen to show ", address, " on");
  return true;
}

bool isWebAddress(std::string_view address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
  const std::string_view rest = address.substr(address.find("//") + 2);
  // Spaces, control characters and bytes outside ASCII fail, whether char is signed or not.
  auto printable = [](char letter) { return letter > ' ' && letter <= '~'; };
  return !rest.empty() && !rest.starts_with('/') && std::ranges::all_of(rest, printable);
}

// A link other than the loopback that the kernel reports as up.
bool linkUpInSystem() {
  std::error_code failure;
  // If the directory can't be opened, the error code keeps this from throwing and the loop runs
  // zero times, giving false.
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", failure)) {
    if (entry.path().filename() == "lo") continue;
    std::ifstream state(entry.path() / "operstate");
    std::string word;
    if (state >> word && word == "up") return true;
  }
  return false;
}

struct Application {
  std::function<bool(const std::string&)> opener = openInBrowser;
  std::function<bool()> linkCheck = linkUpInSystem;
  bool screenAwake = false;
};

Application& application() { return Engine::current().facility<Application>(); }

}  // namespace

void quitApplication() { Engine::current().requestQuit(); }

std::string platformName() { return SDL_GetPlatform(); }

void keepScreenAwake(bool awake) {
  // Recorded even without a real screen, so screenKeptAwake() reports what was last asked for.
  application().screenAwake = awake;
  if (onRealScreen()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool screenKeptAwake() { return application().screenAwake; }

bool openWebAddress(const std::string& address) {
  // Checked before the opener runs, so a replacement set by setWebOpener() gets only accepted
  // addresses too.
  if (!isWebAddress(address)) {
    logError("refused to open \"", address, "\": not an http or https address");
    return false;
  }
  const bool opened = application().opener(address);
  if (!opened) logError("could not open ", address);
  return opened;
}

bool hasNetworkLink() { return application().linkCheck(); }

// An empty function does not bring back the default; hasNetworkLink() would throw
// std::bad_function_call.
void setNetworkLinkCheck(std::function<bool()> check) { application().linkCheck = std::move(check); }

void setWebOpener(std::function<bool(const std::string&)> opener) {
  application().opener = std::move(opener);
}

}  // namespace platform
