/*
 * Takes SDL input for one window as keyboard, mouse or first joystick, chosen by `device`.
 * `initialize` sets up the chosen kind and registers an event watch. The watch feeds `take`, which
 * updates the key and mouse state under `mutex_`. `keyDown` and `readMouse` read that state under
 * the same mutex, while `pollJoystick` asks SDL directly. `release` undoes everything; it runs at
 * the start of `initialize` and in the destructor, so initializing again is allowed.
 */
#include "media/ui/input_device.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace kalvor::media {

struct InputDevice::Controller {
    SDL_Joystick* stick = nullptr;
    // Each Controller is made only after SDL_InitSubSystem succeeded, so quitting here balances
    // that one init, even when no stick opened.
    ~Controller() {
        if (stick) SDL_JoystickClose(stick);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
};

InputDevice::InputDevice() = default;

InputDevice::~InputDevice() { release(); }

void InputDevice::release() {
    // The watch goes first, so take cannot run while the state below is reset.
    if (watching_) SDL_DelEventWatch(&InputDevice::watch, this);
    watching_ = false;
    // Only what initialize turned on is undone, as recorded by these flags.
    if (relativeMouse_) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (grabbedMouse_ && window_) {
        SDL_SetWindowGrab(window_, SDL_FALSE);
        SDL_ShowCursor(SDL_ENABLE);
    }
    relativeMouse_ = grabbedMouse_ = false;
    controller_.reset();
    acquired_ = false;
    window_ = nullptr;
    windowId_ = 0;
    clearState();
}

void InputDevice::clearState() {
    std::lock_guard lock(mutex_);
    keys_.fill(false);
    mouse_ = {};
}

MediaResult InputDevice::initialize(SDL_Window* mainWindow) {
    // Releasing first means a second call leaves no earlier watch, grab or joystick behind.
    release();
    if (!mainWindow) return MediaResult::failure("The input device needs the program's main window");
    window_ = mainWindow;
    windowId_ = SDL_GetWindowID(mainWindow);
    inFront_ = true;
    switch (device) {
        case InputDeviceKind::Keyboard:
            break;
        case InputDeviceKind::Mouse:
            // The mouse belongs to this window alone: no pointer, only
            // movement. Where the system cannot report movement alone, the
            // pointer is held inside the window and hidden instead.
            if (SDL_SetRelativeMouseMode(SDL_TRUE) == 0) {
                // Each mouse setup sets only the flag for the mode it used, which release reads to
                // know what to undo.
                relativeMouse_ = true;
            } else {
                SDL_SetWindowGrab(mainWindow, SDL_TRUE);
                SDL_ShowCursor(SDL_DISABLE);
                grabbedMouse_ = true;
            }
            break;
        case InputDeviceKind::JoyStick: {
            if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
                // Copied before release, whose SDL calls may replace the error text.
                const std::string why = SDL_GetError();
                release();
                return MediaResult::failure("Joysticks cannot be used: " + why);
            }
            // The first joystick attached, whatever kind it is: its first
            // two axes are X and Y.
            controller_ = std::make_unique<Controller>();
            // The stick is opened only when one is attached; otherwise it stays null and fails
            // below.
            if (SDL_NumJoysticks() > 0) controller_->stick = SDL_JoystickOpen(0);
            if (!controller_->stick) {
                release();
                return MediaResult::failure("No joystick is attached");
            }
            // Both axis settings are set to kJoystickAxis on every joystick initialize, replacing
            // earlier values.
            xAxis = kJoystickAxis;
            yAxis = kJoystickAxis;
            break;
        }
    }
    // Added only after every failure path, so a failed initialize leaves no watch.
    SDL_AddEventWatch(&InputDevice::watch, this);
    watching_ = true;
    acquired_ = true;
    return {};
}

int InputDevice::watch(void* self, SDL_Event* e) {
    // `self` is the `this` given to SDL_AddEventWatch.
    static_cast<InputDevice*>(self)->take(*e);
    return 0;
}

void InputDevice::take(const SDL_Event& e) {
    // Locked because the watch can run on whichever thread pushes the event, while readers use
    // other threads.
    std::lock_guard lock(mutex_);
    switch (e.type) {
        case SDL_WINDOWEVENT:
            // Only this window's focus changes count; other windows' events are dropped.
            if (e.window.windowID != windowId_) return;
            // A device taken for the window in front lets go while another
            // window is: nothing stays held from before.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                inFront_ = false;
                // Clearing here means a key released while another window was in front does not
                // stay down.
                keys_.fill(false);
                mouse_ = {};
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                inFront_ = true;
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (device != InputDeviceKind::Keyboard || !inFront_ || e.key.windowID != windowId_) return;
            // Scancodes outside keys_ are ignored.
            if (e.key.keysym.scancode >= 0 && e.key.keysym.scancode < static_cast<int>(keys_.size()))
                keys_[static_cast<std::size_t>(e.key.keysym.scancode)] = e.type == SDL_KEYDOWN;
            return;
        case SDL_MOUSEMOTION:
            if (device != InputDeviceKind::Mouse || !inFront_ || e.motion.windowID != windowId_) return;
            // Movement adds up until readMouse: motions of xrel 3 and 5 give dx 8.
            mouse_.dx += e.motion.xrel;
            mouse_.dy += e.motion.yrel;
            return;
        case SDL_MOUSEWHEEL:
            if (device != InputDeviceKind::Mouse || !inFront_ || e.wheel.windowID != windowId_) return;
            // A flipped wheel is negated, so each sign always stands for the same turn of the
            // wheel.
            mouse_.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (device != InputDeviceKind::Mouse || !inFront_ || e.button.windowID != windowId_) return;
            // Left, right and middle map to 0, 1 and 2; other buttons are ignored.
            const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (b >= 0) mouse_.buttons[static_cast<std::size_t>(b)] = e.type == SDL_MOUSEBUTTONDOWN;
            return;
        }
        default:
            return;
    }
}

bool InputDevice::keyDown(int scancode) const {
    std::lock_guard lock(mutex_);
    // `acquired_` makes every key read as up before a successful initialize and after release.
    return acquired_ && scancode >= 0 && scancode < static_cast<int>(keys_.size()) && keys_[static_cast<std::size_t>(scancode)];
}

MouseState InputDevice::readMouse() {
    std::lock_guard lock(mutex_);
    MouseState s = mouse_;
    // The movement and wheel totals restart at zero after each read, while the buttons stay as
    // held.
    mouse_.dx = mouse_.dy = mouse_.wheel = 0;
    return s;
}

JoystickState InputDevice::pollJoystick() {
    JoystickState s;
    // With no stick the default state is returned.
    if (!controller_ || !controller_->stick) return s;
    SDL_Joystick* stick = controller_->stick;
    // Refreshes the stick's state from the device before it is read.
    SDL_JoystickUpdate();
    s.x = MapJoystickAxis(SDL_JoystickGetAxis(stick, 0), xAxis);
    s.y = MapJoystickAxis(SDL_JoystickGetAxis(stick, 1), yAxis);
    // Capped at 32 so 1u << b stays in range; a press of button 3 sets 0x8.
    const int buttons = std::min(SDL_JoystickNumButtons(stick), 32);
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(stick, b)) s.buttons |= 1u << b;
    return s;
}

}  // namespace kalvor::media
