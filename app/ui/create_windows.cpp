#include "app/ui/game.h"

#include "app/ui/empty_window.h"
#include "app/ui/game_window.h"
#include "app/ui/start.h"
#include "events/ui/sezession.h"
#include "events/ui/vorinfo.h"
#include "help/ui/help.h"
#include "help/ui/help2.h"
#include "mapview/ui/armeedisplay.h"
#include "mapview/ui/hauptkarte.h"
#include "mapview/ui/hauptkarte2.h"
#include "mapview/ui/kleinkarte.h"
#include "mapview/ui/terraindisplay.h"
#include "multiplayer/ui/erstwahl.h"
#include "multiplayer/ui/form2.h"
#include "realm/ui/bollwerke.h"
#include "realm/ui/infra.h"
#include "realm/ui/stadtansicht2.h"
#include "realm/ui/verwaltung.h"
#include "savegame/ui/hintergrund.h"
#include "savegame/ui/optionen.h"
#include "turn/ui/annual.h"
#include "turn/ui/geld.h"
#include "world/ui/auswahl.h"
#include "world/ui/auswahl2.h"
#include "world/ui/auswahl3.h"
#include "world/ui/nationtext.h"
#include "world/ui/starteinstellungen.h"

namespace kalvor {

template <typename T>
T* Game::create(WindowId id) {
    auto owned = std::make_unique<T>(*this);
    T* win = owned.get();
    win->setWindowId(id);
    windows_.push_back(std::move(owned));
    win->runCreate();
    return win;
}

void Game::createWindows() {
#define KALVOR_CREATE_WINDOW(object, cls, ...) w.object = create<cls>(WindowId::object);
    KALVOR_WINDOWS(KALVOR_CREATE_WINDOW)
#undef KALVOR_CREATE_WINDOW
}

}  // namespace kalvor
