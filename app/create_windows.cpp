/*
 * Builds every window of one game at program start, in one fixed order. Each create call
 * constructs a window bound to the Game, hands its ownership to the game's window list, runs the
 * window's creation handler and returns a pointer that createWindows stores in the matching field
 * of w. The list's order is thus both the order in which creation handlers run and, reversed, the
 * order in which destroyWindows tears the windows down. Moving a line changes which windows
 * already exist when a handler runs and which go first at the end.
 */
#include "app/game.h"

#include "app/start.h"
#include "events/adult.h"
#include "events/agentenfang.h"
#include "events/agententat.h"
#include "events/agentopfer.h"
#include "events/agrarinvent.h"
#include "events/aleatevent.h"
#include "events/armeeverhandlung.h"
#include "events/bauinvent.h"
#include "events/beratung.h"
#include "events/effectevent.h"
#include "events/effectreaction.h"
#include "events/eheangebot.h"
#include "events/eigagentfang.h"
#include "events/eigagenttat.h"
#include "events/entdeckung.h"
#include "events/geoforsch.h"
#include "events/grundrechtevent.h"
#include "events/handelevent.h"
#include "events/handelverhandlung.h"
#include "events/information.h"
#include "events/invention.h"
#include "events/kolonie.h"
#include "events/minister1.h"
#include "events/minister2.h"
#include "events/minister3.h"
#include "events/minister4.h"
#include "events/minister5.h"
#include "events/minister6.h"
#include "events/nationhandel.h"
#include "events/ratgeber.h"
#include "events/sezession.h"
#include "events/todfunktionaer.h"
#include "events/verwandte.h"
#include "events/verwandtentod.h"
#include "events/volkverhandlung.h"
#include "events/vorinfo.h"
#include "help/help.h"
#include "help/help2.h"
#include "mapview/armeedisplay.h"
#include "mapview/hauptkarte.h"
#include "mapview/hauptkarte2.h"
#include "mapview/kleinkarte.h"
#include "mapview/terraindisplay.h"
#include "multiplayer/erstwahl.h"
#include "multiplayer/form2.h"
#include "realm/agenten.h"
#include "realm/bollwerke.h"
#include "realm/diploevent.h"
#include "realm/diplomatie.h"
#include "realm/diplstat.h"
#include "realm/fortschritt.h"
#include "realm/grundrechte.h"
#include "realm/infra.h"
#include "realm/kredite.h"
#include "realm/personen.h"
#include "realm/reichsvolk.h"
#include "realm/stadtansicht2.h"
#include "realm/statistik.h"
#include "realm/truppen.h"
#include "realm/verwaltung.h"
#include "savegame/hintergrund.h"
#include "savegame/optionen.h"
#include "turn/annual.h"
#include "turn/geld.h"
#include "world/auswahl.h"
#include "world/auswahl2.h"
#include "world/auswahl3.h"
#include "world/nationtext.h"
#include "world/starteinstellungen.h"
#include "world/startwerte.h"

namespace kalvor {

// Reached only through start, which returns early once any window exists, so a game never builds a
// second set. A field of w is assigned only after that window's creation handler has finished, so
// during a handler neither its own field nor the field of any window further down has been set by
// this run yet.
void Game::createWindows() {
    // First in the list, so it sits at the front of the window list and destroyWindows removes it
    // last, after every other window's destruction handler has run.
    w.start = create<Tstart>();
    // Made right after the start window, so it is the last but one to be destroyed.
    w.hintergrund = create<Thintergrund>();
    w.startwerte = create<Tstartwerte>();
    w.annual = create<Tannual>();
    w.optionen = create<Toptionen>();
    w.auswahl = create<Tauswahl>();
    w.hauptkarte = create<Thauptkarte>();
    w.diplstat = create<Tdiplstat>();
    w.geld = create<Tgeld>();
    w.grundrechte = create<Tgrundrechte>();
    w.personen = create<Tpersonen>();
    w.fortschritt = create<Tfortschritt>();
    w.diplomatie = create<Tdiplomatie>();
    w.agenten = create<Tagenten>();
    w.kredite = create<Tkredite>();
    w.truppen = create<Ttruppen>();
    w.verwaltung = create<Tverwaltung>();
    w.reichsvolk = create<Treichsvolk>();
    w.auswahl2 = create<Tauswahl2>();
    w.effectevent = create<Teffectevent>();
    w.invention = create<Tinvention>();
    w.minister1 = create<Tminister1>();
    w.agrarinvent = create<Tagrarinvent>();
    w.entdeckung = create<Tentdeckung>();
    w.minister2 = create<Tminister2>();
    w.minister3 = create<Tminister3>();
    w.minister4 = create<Tminister4>();
    w.minister5 = create<Tminister5>();
    w.minister6 = create<Tminister6>();
    w.ratgeber = create<Tratgeber>();
    w.bauinvent = create<Tbauinvent>();
    w.geoforsch = create<Tgeoforsch>();
    w.information = create<Tinformation>();
    w.todfunktionaer = create<Ttodfunktionaer>();
    w.volkverhandlung = create<Tvolkverhandlung>();
    w.Hauptkarte2 = create<THauptkarte2>();
    w.kleinkarte = create<Tkleinkarte>();
    w.armeeverhandlung = create<Tarmeeverhandlung>();
    w.handelverhandlung = create<Thandelverhandlung>();
    w.verwandte = create<Tverwandte>();
    w.verwandtentod = create<Tverwandtentod>();
    w.adult = create<Tadult>();
    w.eheangebot = create<Teheangebot>();
    w.agententat = create<Tagententat>();
    w.agentenfang = create<Tagentenfang>();
    w.diploevent = create<Tdiploevent>();
    w.effectreaction = create<Teffectreaction>();
    w.kolonie = create<Tkolonie>();
    w.handelevent = create<Thandelevent>();
    w.grundrechtevent = create<Tgrundrechtevent>();
    w.aleatevent = create<Taleatevent>();
    w.armeedisplay = create<Tarmeedisplay>();
    w.terraindisplay = create<Tterraindisplay>();
    w.help = create<Thelp>();
    w.starteinstellungen = create<Tstarteinstellungen>();
    w.auswahl3 = create<Tauswahl3>();
    w.stadtansicht2 = create<Tstadtansicht2>();
    w.eigagenttat = create<Teigagenttat>();
    w.eigagentfang = create<Teigagentfang>();
    w.statistik = create<Tstatistik>();
    w.infra = create<Tinfra>();
    w.nationtext = create<Tnationtext>();
    w.vorinfo = create<Tvorinfo>();
    w.sezession = create<Tsezession>();
    w.bollwerke = create<Tbollwerke>();
    w.beratung = create<Tberatung>();
    w.nationhandel = create<Tnationhandel>();
    // main reaches this window through w.erstwahl right after start, with no null check, so it has
    // to be made by this list.
    w.erstwahl = create<Terstwahl>();
    w.Form2 = create<TForm2>();
    w.agentopfer = create<Tagentopfer>();
    // Last in the list, so destroyWindows pops it first and its destruction handler runs before
    // that of any other window.
    w.help2 = create<Thelp2>();
}

}  // namespace kalvor
