#include "app/ui/game.h"

#include "app/ui/game_window.h"
#include "app/ui/start.h"
#include "events/ui/adult.h"
#include "events/ui/agentenfang.h"
#include "events/ui/agententat.h"
#include "events/ui/agentopfer.h"
#include "events/ui/agrarinvent.h"
#include "events/ui/aleatevent.h"
#include "events/ui/armeeverhandlung.h"
#include "events/ui/bauinvent.h"
#include "events/ui/beratung.h"
#include "events/ui/effectevent.h"
#include "events/ui/effectreaction.h"
#include "events/ui/eheangebot.h"
#include "events/ui/eigagentfang.h"
#include "events/ui/eigagenttat.h"
#include "events/ui/entdeckung.h"
#include "events/ui/geoforsch.h"
#include "events/ui/grundrechtevent.h"
#include "events/ui/handelevent.h"
#include "events/ui/handelverhandlung.h"
#include "events/ui/information.h"
#include "events/ui/invention.h"
#include "events/ui/kolonie.h"
#include "events/ui/minister1.h"
#include "events/ui/minister2.h"
#include "events/ui/minister3.h"
#include "events/ui/minister4.h"
#include "events/ui/minister5.h"
#include "events/ui/minister6.h"
#include "events/ui/nationhandel.h"
#include "events/ui/ratgeber.h"
#include "events/ui/sezession.h"
#include "events/ui/todfunktionaer.h"
#include "events/ui/verwandte.h"
#include "events/ui/verwandtentod.h"
#include "events/ui/volkverhandlung.h"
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
#include "realm/ui/agenten.h"
#include "realm/ui/bollwerke.h"
#include "realm/ui/diploevent.h"
#include "realm/ui/diplomatie.h"
#include "realm/ui/diplstat.h"
#include "realm/ui/fortschritt.h"
#include "realm/ui/grundrechte.h"
#include "realm/ui/infra.h"
#include "realm/ui/kredite.h"
#include "realm/ui/personen.h"
#include "realm/ui/reichsvolk.h"
#include "realm/ui/stadtansicht2.h"
#include "realm/ui/statistik.h"
#include "realm/ui/truppen.h"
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
#include "world/ui/startwerte.h"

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
#define KALVOR_CREATE_WINDOW(object, cls) w.object = create<cls>(WindowId::object);
    KALVOR_WINDOWS(KALVOR_CREATE_WINDOW)
#undef KALVOR_CREATE_WINDOW
}

}  // namespace kalvor
