// The input device component on SDL's dummy video driver: the keyboard and
// the mouse fed by the window's events, a virtual game controller's axes
// through the dead zone and saturation.
#include "media/ui/input_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "media/ui/screen.h"

namespace kalvor::media {
namespace {

// One screen and one input device per test. open() sets up a 320×200 8-bit window with the device
// attached, then records the window id that the pushed events address.
struct WindowedInput : ::testing::Test {
    Screen screen;
    InputDevice input;
    uint32_t id = 0;

    void open(InputDeviceKind kind) {
        screen.displayMode = DisplayMode::dm320x200x8;
        screen.windowMode = true;
        input.device = kind;
        screen.gmlInput = &input;  // the screen sets the input up after the display
        ASSERT_TRUE(screen.initialize());
        // The screen's initialize must leave the device acquired, or no keyboard or mouse case can
        // run.
        ASSERT_TRUE(input.acquired());
        id = SDL_GetWindowID(screen.window());
    }
    // Each helper only pushes into SDL's queue. The tests query right after pushing, so keyDown
    // and readMouse must take queued events themselves.
    void key(SDL_Scancode code, bool down, uint32_t window) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    void focus(uint8_t event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = id;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    void motion(int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = id;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        SDL_PushEvent(&e);
    }
    void button(uint8_t b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = id;
        e.button.button = b;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowedInput, KeyboardHoldsTheKeysOfItsWindowWhileInFront) {
    open(InputDeviceKind::Keyboard);
    key(SDL_SCANCODE_A, true, id);
    key(SDL_SCANCODE_LEFT, true, id);
    key(SDL_SCANCODE_B, true, id + 1);  // another window's key
    EXPECT_TRUE(input.keyDown(SDL_SCANCODE_A));
    EXPECT_TRUE(input.keyDown(SDL_SCANCODE_LEFT));
    EXPECT_FALSE(input.keyDown(SDL_SCANCODE_B));
    key(SDL_SCANCODE_A, false, id);
    EXPECT_FALSE(input.keyDown(SDL_SCANCODE_A));
    // Scancodes outside the table, whether negative or far past its end, read as not held.
    EXPECT_FALSE(input.keyDown(-1));
    EXPECT_FALSE(input.keyDown(100000));

    // Behind another window nothing is held and nothing is taken.
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(input.keyDown(SDL_SCANCODE_LEFT));
    key(SDL_SCANCODE_C, true, id);
    EXPECT_FALSE(input.keyDown(SDL_SCANCODE_C));
    // Once focus returns, a new press of the same key is taken.
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    key(SDL_SCANCODE_C, true, id);
    EXPECT_TRUE(input.keyDown(SDL_SCANCODE_C));

    input.release();
    EXPECT_FALSE(input.acquired());
    EXPECT_FALSE(input.keyDown(SDL_SCANCODE_C));
    screen.pumpEvents();
}

TEST_F(WindowedInput, MouseReportsMovementSinceTheLastRead) {
    open(InputDeviceKind::Mouse);
    motion(5, -2);
    motion(3, 4);
    button(SDL_BUTTON_RIGHT, true);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = id;
    wheel.wheel.y = 2;
    SDL_PushEvent(&wheel);
    // The two motions sum to dx 8 and dy 2, and the wheel's 2 is passed through. SDL's right
    // button lands at index 1 of the three buttons.
    MouseState m = input.readMouse();
    EXPECT_EQ(m.dx, 8);
    EXPECT_EQ(m.dy, 2);
    EXPECT_EQ(m.wheel, 2);
    EXPECT_EQ(m.buttons, (std::array<bool, 3>{false, true, false}));
    // A second read with no new events reports no movement but keeps the held button until its
    // release arrives.
    m = input.readMouse();
    EXPECT_EQ(m.dx, 0) << "movement is counted from the last read";
    EXPECT_TRUE(m.buttons[1]) << "a held button stays held";
    button(SDL_BUTTON_RIGHT, false);
    EXPECT_FALSE(input.readMouse().buttons[1]);
    screen.pumpEvents();
}

TEST_F(WindowedInput, JoystickReadsItsAxesThroughDeadZoneAndSaturation) {
    // A window under the dummy driver never comes to the front; the
    // controller is read all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    screen.displayMode = DisplayMode::dm320x200x8;
    screen.windowMode = true;
    ASSERT_TRUE(screen.initialize());
    input.device = InputDeviceKind::JoyStick;
    // With nothing attached, initialize fails with that message and the device stays unacquired.
    const MediaResult none = input.initialize(screen.window());
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error, "No joystick is attached");
    EXPECT_FALSE(input.acquired());

    // A game controller, and a stick no mapping knows as one; either reads
    // its first two axes as X and Y.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    // Each type is attached as a virtual device with 2 axes and 4 buttons, checked against SDL's
    // mapping, read, then released and detached. The later assertion that the next attach gets
    // index 0 depends on this detach.
    for (SDL_JoystickType type : {SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_JOYSTICK_TYPE_FLIGHT_STICK}) {
        SCOPED_TRACE(type);
        const int index = SDL_JoystickAttachVirtual(type, 2, 4, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_EQ(SDL_IsGameController(index), type == SDL_JOYSTICK_TYPE_GAMECONTROLLER);
        ASSERT_TRUE(input.initialize(screen.window()));
        SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(stick, nullptr);
        struct Case {
            int16_t x, y;
            int32_t readsX, readsY;
        };
        // Axes read from -1000 to 1000 on a linear ramp between 15 % and 95 % of full deflection.
        // 4915 (15 %) reads 0; 11469 (35 %) is a quarter of the ramp, so -250; 18022 (55 %) is
        // half, so 500; 31129 (95 %) and -32768 saturate at ±1000.
        const Case cases[] = {
            {0, 0, 0, 0},                // at rest
            {4915, -4915, 0, 0},         // inside 15 %
            {18022, -11469, 500, -250},  // half way, 35 %
            {31129, -32768, 1000, -1000},
        };
        for (const Case& c : cases) {
            SDL_JoystickSetVirtualAxis(stick, 0, c.x);
            SDL_JoystickSetVirtualAxis(stick, 1, c.y);
            const JoystickState s = input.pollJoystick();
            EXPECT_EQ(s.x, c.readsX) << c.x;
            EXPECT_EQ(s.y, c.readsY) << c.y;
        }
        // Virtual buttons 0 and 3 pressed set bits 0 and 3 of the mask.
        SDL_JoystickSetVirtualButton(stick, 0, 1);
        SDL_JoystickSetVirtualButton(stick, 3, 1);
        EXPECT_EQ(input.pollJoystick().buttons, 0b1001u);
        input.release();
        SDL_JoystickDetachVirtual(index);
    }

    // Of two attached, the first is taken.
    const int first = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 1, 0);
    // The indices are asserted so the read below shows which device initialize picked.
    const int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 1, 0);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(second, 1);
    // Both are opened here so their axes can be set. Reading +1000 shows the flight stick at index
    // 0 was taken, not the controller at -32768.
    SDL_Joystick* sticks[] = {SDL_JoystickOpen(first), SDL_JoystickOpen(second)};
    ASSERT_TRUE(input.initialize(screen.window()));
    SDL_JoystickSetVirtualAxis(sticks[0], 0, 32767);
    SDL_JoystickSetVirtualAxis(sticks[1], 0, -32768);
    EXPECT_EQ(input.pollJoystick().x, 1000);
    input.release();
    // The sticks opened here are closed, detached newest first, and the subsystem quit, balancing
    // the init above.
    for (SDL_Joystick* stick : sticks) SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(second);
    SDL_JoystickDetachVirtual(first);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace kalvor::media
