// The game's window: its events, its frame pacing and its canvas.
#include "platform/sdl/window.h"

#include <SDL_mixer.h>

#include <thread>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sound/mixer.h"

namespace platform {
namespace {

// In the order of Key.
constexpr SDL_Keycode kKeyCodes[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_a, SDLK_s, SDLK_d, SDLK_w, SDLK_ESCAPE};
static_assert(std::size(kKeyCodes) == static_cast<std::size_t>(Key::Count));

Owned<SDL_Window> openWindow() {
  const std::string failure = "cannot open a window (--headless runs without one)";
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError(failure);
  // Finding no screen, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked))
    throw std::runtime_error(failure + ": there is no display");
  SDL_StopTextInput();
  return ownOrThrow(SDL_CreateWindow("Zekri", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenSize.x,
                                     kScreenSize.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    failure);
}

// SDL_mixer's own channels cannot change pitch, so ours are mixed in as its music.
void fillWithSound(void* source, Uint8* bytes, int length) {
  static_cast<Mixer*>(source)->mix({reinterpret_cast<float*>(bytes), length / sizeof(float)});
}

void takeKey(const SDL_KeyboardEvent& event) {
  const auto* code = std::ranges::find(kKeyCodes, event.keysym.sym);
  if (code != std::end(kKeyCodes) && !event.repeat)
    input().push(KeyEvent{static_cast<Key>(code - kKeyCodes), event.type == SDL_KEYDOWN});
}

// SDL has already mapped pointer positions to the logical screen. It also echoes each touch as the
// mouse and each click as a touch on some systems; the echoes are dropped.
void takeMouse(PointerAction action, Uint32 mouse, float x, float y) {
  if (mouse != SDL_TOUCH_MOUSEID) input().push(MouseEvent{action, flipScreenY({x, y})});
}

void takeMouseButton(PointerAction action, const SDL_MouseButtonEvent& event) {
  if (event.button == SDL_BUTTON_LEFT) takeMouse(action, event.which, event.x, event.y);
}

void takeFinger(PointerAction action, const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  input().push(
      TouchEvent{action, flipScreenY({event.x * kScreenSize.x, event.y * kScreenSize.y}), event.fingerId});
}

// Their releases would go to another window. The mouse lifts off the screen, so that it clicks nothing.
void releaseKeysAndMouse() {
  for (std::size_t key = 0; key < std::size(kKeyCodes); ++key)
    input().push(KeyEvent{static_cast<Key>(key), false});
  input().push(MouseEvent{PointerAction::Release, {-1, -1}});
}

}  // namespace

Window::Window()
    : window_(openWindow()), canvas_(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)) {
  mixer().hasDevice = soundDevice_.isOpen();
  if (soundDevice_.isOpen())
    Mix_HookMusic(fillWithSound, &mixer());
  else
    logWarning("playing without sound: ", SDL_GetError());
}

Window::~Window() {
  if (soundDevice_.isOpen()) Mix_HookMusic(nullptr, nullptr);
  mixer().hasDevice = false;
}

double Window::awaitFrame(int framesPerSecond) {
  due_ = std::max(due_ + WallClock::duration(std::chrono::seconds(1)) / framesPerSecond, WallClock::now());
  std::this_thread::sleep_until(due_);
  return std::chrono::duration<double>(due_ - std::exchange(lastFrame_, due_)).count();
}

void Window::takeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: Engine::current().requestQuit(); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: takeKey(event.key); break;
      case SDL_MOUSEBUTTONDOWN: takeMouseButton(PointerAction::Press, event.button); break;
      case SDL_MOUSEBUTTONUP: takeMouseButton(PointerAction::Release, event.button); break;
      case SDL_MOUSEMOTION:
        takeMouse(PointerAction::Move, event.motion.which, event.motion.x, event.motion.y);
        break;
      case SDL_FINGERDOWN: takeFinger(PointerAction::Press, event.tfinger); break;
      case SDL_FINGERMOTION: takeFinger(PointerAction::Move, event.tfinger); break;
      case SDL_FINGERUP: takeFinger(PointerAction::Release, event.tfinger); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseKeysAndMouse();
        break;
    }
  }
}

}  // namespace platform
