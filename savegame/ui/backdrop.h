// The black backdrop behind all game windows, covering the whole screen.
#pragma once

#include "core/ui/game_window.h"
#include "platform/audio.h"

namespace kalvor {

class Thintergrund : public GameWindow {
public:
    explicit Thintergrund(Game& game);

    void FormCreate(const ui::Event&);
    void FormClick(const ui::Event&);
    void Button1Click(const ui::Event&);
    void Button2Click(const ui::Event&);

    // Sound library 2 (32 sounds) and its output.
    ui::SoundOutput GMLAudio2;
};

}  // namespace kalvor
