// Every window of the game, one row each, in the order the program makes
// them at start (the start window first, so that it is the main window).
// The rules name windows by WindowId only; the window classes exist on the
// window side alone. Adding a window is one row here.
#pragma once

#include <cstdint>

namespace kalvor {

// X(object, class): the window's object name and its class.
#define KALVOR_WINDOWS(X) \
    X(start, Tstart) \
    X(hintergrund, Thintergrund) \
    X(startwerte, Tstartwerte) \
    X(annual, Tannual) \
    X(optionen, Toptionen) \
    X(auswahl, Tauswahl) \
    X(hauptkarte, Thauptkarte) \
    X(diplstat, Tdiplstat) \
    X(geld, Tgeld) \
    X(grundrechte, Tgrundrechte) \
    X(personen, Tpersonen) \
    X(fortschritt, Tfortschritt) \
    X(diplomatie, Tdiplomatie) \
    X(agenten, Tagenten) \
    X(kredite, Tkredite) \
    X(truppen, Ttruppen) \
    X(verwaltung, Tverwaltung) \
    X(reichsvolk, Treichsvolk) \
    X(auswahl2, Tauswahl2) \
    X(effectevent, Teffectevent) \
    X(invention, Tinvention) \
    X(minister1, Tminister1) \
    X(agrarinvent, Tagrarinvent) \
    X(entdeckung, Tentdeckung) \
    X(minister2, Tminister2) \
    X(minister3, Tminister3) \
    X(minister4, Tminister4) \
    X(minister5, Tminister5) \
    X(minister6, Tminister6) \
    X(ratgeber, Tratgeber) \
    X(bauinvent, Tbauinvent) \
    X(geoforsch, Tgeoforsch) \
    X(information, Tinformation) \
    X(todfunktionaer, Ttodfunktionaer) \
    X(volkverhandlung, Tvolkverhandlung) \
    X(Hauptkarte2, THauptkarte2) \
    X(kleinkarte, Tkleinkarte) \
    X(armeeverhandlung, Tarmeeverhandlung) \
    X(handelverhandlung, Thandelverhandlung) \
    X(verwandte, Tverwandte) \
    X(verwandtentod, Tverwandtentod) \
    X(adult, Tadult) \
    X(eheangebot, Teheangebot) \
    X(agententat, Tagententat) \
    X(agentenfang, Tagentenfang) \
    X(diploevent, Tdiploevent) \
    X(effectreaction, Teffectreaction) \
    X(kolonie, Tkolonie) \
    X(handelevent, Thandelevent) \
    X(grundrechtevent, Tgrundrechtevent) \
    X(aleatevent, Taleatevent) \
    X(armeedisplay, Tarmeedisplay) \
    X(terraindisplay, Tterraindisplay) \
    X(help, Thelp) \
    X(starteinstellungen, Tstarteinstellungen) \
    X(auswahl3, Tauswahl3) \
    X(stadtansicht2, Tstadtansicht2) \
    X(eigagenttat, Teigagenttat) \
    X(eigagentfang, Teigagentfang) \
    X(statistik, Tstatistik) \
    X(infra, Tinfra) \
    X(nationtext, Tnationtext) \
    X(vorinfo, Tvorinfo) \
    X(sezession, Tsezession) \
    X(bollwerke, Tbollwerke) \
    X(beratung, Tberatung) \
    X(nationhandel, Tnationhandel) \
    X(erstwahl, Terstwahl) \
    X(Form2, TForm2) \
    X(agentopfer, Tagentopfer) \
    X(help2, Thelp2)

enum class WindowId : uint8_t {
    None = 0,
#define KALVOR_WINDOW_ID(object, cls) object,
    KALVOR_WINDOWS(KALVOR_WINDOW_ID)
#undef KALVOR_WINDOW_ID
};

// Number of windows the program makes.
inline constexpr int kWindowCount = 0
#define KALVOR_WINDOW_COUNT(object, cls) +1
    KALVOR_WINDOWS(KALVOR_WINDOW_COUNT)
#undef KALVOR_WINDOW_COUNT
    ;

constexpr int windowIndex(WindowId w) { return static_cast<int>(w); }
constexpr bool isWindow(int i) { return i >= 1 && i <= kWindowCount; }

// The window's object name ("annual", "Hauptkarte2"); "" for None.
const char* windowName(WindowId w);

}  // namespace kalvor
