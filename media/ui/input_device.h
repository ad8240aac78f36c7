// The input device component: opens the keyboard, the mouse or the first
// attached game controller for the program's main window and keeps its
// state for whoever reads it.
//
// The keyboard is shared with the rest of the program and reads only while
// the window is in front; the mouse is taken for the window alone (the
// pointer hides and reports movement, not a place) while it is in front;
// the controller's X and Y axes read -1000 .. 1000 through a 15 % dead zone
// and 95 % saturation.
#pragma once

#include "platform/toolkit_only.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "media/joystick_axis.h"
#include "media/library_stream.h"

struct SDL_Window;
union SDL_Event;

namespace kalvor::media {

enum class InputDeviceKind { Keyboard, Mouse, JoyStick };

struct MouseState {
    int dx = 0, dy = 0;  // movement since the last read
    int wheel = 0;       // wheel steps since the last read, away from the user positive
    std::array<bool, 3> buttons{};  // left, right, middle: held now
};

struct JoystickState {
    int32_t x = 0, y = 0;  // -1000 .. 1000
    uint32_t buttons = 0;  // bit n: the joystick's button n held
};

class InputDevice {
public:
    InputDevice();
    ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    InputDeviceKind device = InputDeviceKind::Keyboard;
    // The axis settings made for a joystick at initialisation.
    AxisSettings xAxis, yAxis;

    // Opens, configures and takes the chosen device for `mainWindow`,
    // letting go of any device held before. JoyStick takes the first
    // joystick attached, and fails with "No joystick is attached" without one.
    MediaResult initialize(SDL_Window* mainWindow);
    // Lets go of the device.
    void release();
    bool acquired() const { return acquired_; }

    // Keyboard: whether the key of that SDL scancode is held.
    bool keyDown(int scancode) const;
    // Mouse: the movement and wheel since the last read, and the buttons.
    MouseState readMouse();
    // Joystick: its state now.
    JoystickState pollJoystick();

private:
    static int watch(void* self, SDL_Event* e);
    void take(const SDL_Event& e);
    void clearState();

    struct Controller;
    std::unique_ptr<Controller> controller_;
    SDL_Window* window_ = nullptr;
    uint32_t windowId_ = 0;
    bool acquired_ = false;
    bool watching_ = false;
    bool inFront_ = true;
    bool relativeMouse_ = false;
    bool grabbedMouse_ = false;
    mutable std::mutex mutex_;
    std::array<bool, 512> keys_{};
    MouseState mouse_;
};

}  // namespace kalvor::media
