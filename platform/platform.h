// One running copy of the toolkit: its event loop, its desktop and the back
// end that shows it. The game runs on an SDL window with a real clock; tests
// run headless on a virtual clock and read the desktop's pixels.
#pragma once

#include "platform/toolkit_only.h"

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/event_loop.h"

namespace kalvor::ui {

class Platform {
public:
    // Headless: no display, virtual clock, nothing shown.
    static std::unique_ptr<Platform> headless(int width = 1024, int height = 768);
    // A real window under SDL; nullptr with *error set when there is no
    // usable display.
    static std::unique_ptr<Platform> window(const std::string& title, int width, int height, std::string* error);

    ~Platform();
    EventLoop& loop() { return *loop_; }
    Desktop& desktop() { return *desktop_; }
    Backend* backend() { return backend_.get(); }

    // Runs the loop until something asks it to quit; returns the exit code.
    int run();
    // Renders the desktop into a BMP file (a screenshot).
    bool screenshot(const std::string& path);

private:
    Platform() = default;
    std::unique_ptr<EventLoop> loop_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Backend> backend_;
};

}  // namespace kalvor::ui
