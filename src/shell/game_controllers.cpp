#include "shell/game_controllers.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <optional>

#include "files/file_io.h"
#include "game/joystick_input.h"

namespace tumbrix {
namespace {

// The community's mapping file is well under a megabyte; a larger file is no mapping file.
constexpr std::size_t kLargestMappingFile = 4 * 1024 * 1024;
constexpr const char* kMappingFile = "gamecontrollerdb.txt";

// Looking for controllers costs little; reading them often keeps a button's press as quick as
// a key's (a tick of play is 25 ms).
constexpr int kLookIntervalMs = 1000;
constexpr int kReadIntervalMs = 10;

constexpr int kAxisMin = -32768;
constexpr int kAxisMax = 32767;

struct KeyOf {
  Qt::Key key;
  const char* text;
};
constexpr std::array<KeyOf, GameControllers::kKeyCount> kKeys{{
    {Qt::Key_Left, ""},
    {Qt::Key_Right, ""},
    {Qt::Key_Space, " "},
    {Qt::Key_P, "p"},
}};

// Where the keyboard's keys would go now: the focused widget, else the active window.
QWidget* KeyTarget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

}  // namespace

int AddControllerMappings(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path, kLargestMappingFile);
  if (!bytes) return 0;
  if (bytes->size() == kLargestMappingFile) {
    const std::size_t lastLine = bytes->rfind('\n');
    bytes->resize(lastLine == std::string::npos ? 0 : lastLine + 1);  // no half a mapping
  }
  if (bytes->empty()) return 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (rw == nullptr) return 0;
  return std::max(SDL_GameControllerAddMappingsFromRW(rw, 1), 0);
}

GameControllers::GameControllers() {
  // The program handles SIGINT and SIGTERM itself; SDL's own handlers would swallow them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (available_) {
    // Read, not listened to: nothing takes events off SDL's queue.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
  }
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
}

GameControllers::~GameControllers() {
  for (Pad& pad : pads_) {
    LetGo(pad);
    SDL_GameControllerClose(pad.controller);
  }
  if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::Start(const std::vector<std::string>& folders) {
  if (!available_) return;
  std::vector<std::string> read;
  for (const std::string& folder : folders) {
    if (std::find(read.begin(), read.end(), folder) != read.end()) continue;
    read.push_back(folder);
    AddControllerMappings(folder + kMappingFile);
  }
  Poll();
}

void GameControllers::Poll() {
  if (!available_) return;
  SDL_JoystickUpdate();  // new readings, and the devices plugged in and out
  for (auto pad = pads_.begin(); pad != pads_.end();) {
    if (SDL_GameControllerGetAttached(pad->controller)) {
      Read(*pad);
      ++pad;
    } else {
      LetGo(*pad);
      SDL_GameControllerClose(pad->controller);
      pad = pads_.erase(pad);
    }
  }
  TakeUpNewControllers();
  timer_.start(pads_.empty() ? kLookIntervalMs : kReadIntervalMs);
}

void GameControllers::TakeUpNewControllers() {
  const int devices = SDL_NumJoysticks();
  for (int d = 0; d < devices; ++d) {
    if (!SDL_IsGameController(d)) continue;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(d);
    const auto known = [id](const Pad& pad) { return pad.id == id; };
    if (std::any_of(pads_.begin(), pads_.end(), known)) continue;
    if (std::find(refused_.begin(), refused_.end(), id) != refused_.end()) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(d);
    if (controller == nullptr) {
      refused_.push_back(id);
      continue;
    }
    Pad pad;
    pad.controller = controller;
    pad.id = id;
    pads_.push_back(pad);
    Read(pads_.back());  // a button held while it is plugged in counts as pressed now
  }
}

// The d-pad steers where it is pressed one way; otherwise the left stick steers when pushed
// beyond the middle half of its range, as a joystick chosen in the options does.
void GameControllers::Read(Pad& pad) {
  const auto button = [&pad](SDL_GameControllerButton b) {
    return SDL_GameControllerGetButton(pad.controller, b) != 0;
  };
  const bool padLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  const bool padRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  int direction = padLeft != padRight ? (padLeft ? -1 : 1) : 0;
  if (direction == 0) {
    direction = JoystickDirection(
        SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX), kAxisMin, kAxisMax);
  }
  // A let-go first, so that a quick turn from one side to the other never holds both.
  Change(pad, direction < 0 ? kRight : kLeft, false);
  Change(pad, kLeft, direction < 0);
  Change(pad, kRight, direction > 0);
  Change(pad, kFire, button(SDL_CONTROLLER_BUTTON_A));
  Change(pad, kPause, button(SDL_CONTROLLER_BUTTON_START));
}

// A press goes where the keyboard's would; its release goes to the same widget, so a window
// that opens in between does not leave the key held down in the game's window.
void GameControllers::Change(Pad& pad, Key key, bool down) {
  if (pad.down[key] == down) return;
  pad.down[key] = down;
  QWidget* target = down ? KeyTarget() : pad.pressedOn[key].data();
  pad.pressedOn[key] = down ? target : nullptr;
  if (target == nullptr) return;
  const QString text = QString::fromLatin1(kKeys[key].text);
  QCoreApplication::postEvent(target, new QKeyEvent(down ? QEvent::KeyPress : QEvent::KeyRelease,
                                                    kKeys[key].key, Qt::NoModifier, text));
}

// A controller pulled out lets go of what it held.
void GameControllers::LetGo(Pad& pad) {
  for (int key = 0; key < kKeyCount; ++key) Change(pad, static_cast<Key>(key), false);
}

}  // namespace tumbrix
