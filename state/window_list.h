// Every window of the game, one row each, in the order the program makes
// them at start (the start window first, so that it is the main window).
// The rules name windows by WindowId only; the window classes exist on the
// window side alone. Adding a window is one row here.
#pragma once

#include <cstdint>

namespace kalvor {

// X(object, class, body, mouse, hide): the window's object name and class;
// its body (Own: a class and layout of its own; Event: an event window,
// laid out and filled from its event row and data file, events/ui/
// event_window.h; Empty: not yet laid out, the one generic empty window
// stands in); how it answers the mouse (see
// WindowMouse); and what a right click does besides hiding it (see
// HideExtra).
#define KALVOR_WINDOWS(X) \
    X(start, Tstart, Own, Fixed, None) \
    X(hintergrund, Thintergrund, Own, Fixed, None) \
    X(startwerte, Tstartwerte, Empty, Standard, None) \
    X(annual, Tannual, Own, Fixed, None) \
    X(optionen, Toptionen, Own, Standard, None) \
    X(auswahl, Tauswahl, Own, DragOnly, None) \
    X(hauptkarte, Thauptkarte, Own, Fixed, None) \
    X(diplstat, Tdiplstat, Own, Standard, None) \
    X(geld, Tgeld, Own, Standard, TimerOff) \
    X(grundrechte, Tgrundrechte, Own, Standard, None) \
    X(personen, Tpersonen, Own, Standard, TimerOff) \
    X(fortschritt, Tfortschritt, Own, Standard, TimerOff) \
    X(diplomatie, Tdiplomatie, Own, Standard, None) \
    X(agenten, Tagenten, Own, Standard, None) \
    X(kredite, Tkredite, Own, Standard, None) \
    X(truppen, Ttruppen, Own, Standard, TimerOff) \
    X(verwaltung, Tverwaltung, Own, Standard, None) \
    X(reichsvolk, Treichsvolk, Own, Standard, TimerOff) \
    X(auswahl2, Tauswahl2, Own, DragOnly, None) \
    X(effectevent, Teffectevent, Event, Standard, None) \
    X(invention, Tinvention, Event, Standard, None) \
    X(minister1, Tminister1, Event, Standard, None) \
    X(agrarinvent, Tagrarinvent, Event, Standard, None) \
    X(entdeckung, Tentdeckung, Event, Standard, None) \
    X(minister2, Tminister2, Event, Standard, None) \
    X(minister3, Tminister3, Event, Standard, None) \
    X(minister4, Tminister4, Event, Standard, None) \
    X(minister5, Tminister5, Event, Standard, None) \
    X(minister6, Tminister6, Event, Standard, None) \
    X(ratgeber, Tratgeber, Event, Standard, None) \
    X(bauinvent, Tbauinvent, Event, Standard, None) \
    X(geoforsch, Tgeoforsch, Event, Standard, None) \
    X(information, Tinformation, Event, Standard, None) \
    X(todfunktionaer, Ttodfunktionaer, Event, Standard, None) \
    X(volkverhandlung, Tvolkverhandlung, Event, Standard, None) \
    X(Hauptkarte2, THauptkarte2, Own, Fixed, None) \
    X(kleinkarte, Tkleinkarte, Own, Standard, None) \
    X(armeeverhandlung, Tarmeeverhandlung, Event, Standard, None) \
    X(handelverhandlung, Thandelverhandlung, Event, Standard, None) \
    X(verwandte, Tverwandte, Event, Standard, None) \
    X(verwandtentod, Tverwandtentod, Event, Standard, None) \
    X(adult, Tadult, Event, Standard, None) \
    X(eheangebot, Teheangebot, Event, Standard, None) \
    X(agententat, Tagententat, Event, Standard, None) \
    X(agentenfang, Tagentenfang, Event, Standard, None) \
    X(diploevent, Tdiploevent, Own, HideOnly, None) \
    X(effectreaction, Teffectreaction, Event, Standard, None) \
    X(kolonie, Tkolonie, Event, Standard, None) \
    X(handelevent, Thandelevent, Event, Standard, None) \
    X(grundrechtevent, Tgrundrechtevent, Event, Standard, None) \
    X(aleatevent, Taleatevent, Event, Standard, None) \
    X(armeedisplay, Tarmeedisplay, Own, Standard, None) \
    X(terraindisplay, Tterraindisplay, Own, Standard, None) \
    X(help, Thelp, Own, Standard, None) \
    X(starteinstellungen, Tstarteinstellungen, Own, DragOnly, None) \
    X(auswahl3, Tauswahl3, Own, DragOnly, None) \
    X(stadtansicht2, Tstadtansicht2, Own, Standard, CapitalView) \
    X(eigagenttat, Teigagenttat, Event, Standard, None) \
    X(eigagentfang, Teigagentfang, Event, Standard, None) \
    X(statistik, Tstatistik, Own, Standard, None) \
    X(infra, Tinfra, Own, Standard, ArrowCursor) \
    X(nationtext, Tnationtext, Own, Standard, None) \
    X(vorinfo, Tvorinfo, Event, Standard, None) \
    X(sezession, Tsezession, Event, Standard, None) \
    X(bollwerke, Tbollwerke, Own, Standard, None) \
    X(beratung, Tberatung, Event, Standard, None) \
    X(nationhandel, Tnationhandel, Event, Standard, None) \
    X(erstwahl, Terstwahl, Own, Fixed, None) \
    X(Form2, TForm2, Own, Fixed, None) \
    X(agentopfer, Tagentopfer, Event, Standard, None) \
    X(help2, Thelp2, Own, Standard, None)

enum class WindowId : uint8_t {
    None = 0,
#define KALVOR_WINDOW_ID(object, ...) object,
    KALVOR_WINDOWS(KALVOR_WINDOW_ID)
#undef KALVOR_WINDOW_ID
};

// Number of windows the program makes.
inline constexpr int kWindowCount = 0
#define KALVOR_WINDOW_COUNT(object, ...) +1
    KALVOR_WINDOWS(KALVOR_WINDOW_COUNT)
#undef KALVOR_WINDOW_COUNT
    ;

constexpr int windowIndex(WindowId w) { return static_cast<int>(w); }
constexpr bool isWindow(int i) { return i >= 1 && i <= kWindowCount; }

enum class WindowBody : uint8_t { Own, Event, Empty };

// The gestures every window shares, in the variant the window uses:
//  Standard: a right click hides the window; a left or middle press starts
//            the shared drag, a left release drops the window by the travel;
//  DragOnly: a left press starts the drag and the release drops it; a right
//            click does nothing;
//  HideOnly: a right click hides the window; it cannot be dragged;
//  Fixed:    no hiding and no drag (the map, the tool bar, the backdrop).
enum class WindowMouse : uint8_t { Standard, DragOnly, HideOnly, Fixed };

// What a right click does besides hiding the window:
//  TimerOff:    its refresh timer Timer1 stops (the tool bar starts it again
//               when it shows the window);
//  ArrowCursor: the window's cursor returns to the arrow (a kind of building
//               for the map was chosen there);
//  CapitalView: as ArrowCursor, and the capital view drops its building
//               choice with the placement marks of the selected capital.
enum class HideExtra : uint8_t { None, TimerOff, ArrowCursor, CapitalView };

struct WindowRow {
    const char* name;       // the object name ("annual", "Hauptkarte2")
    const char* className;  // "Tannual"
    WindowBody body;
    WindowMouse mouse;
    HideExtra hide;
};

// The window's row; the row of None has empty names.
const WindowRow& windowRow(WindowId w);
// The window's object name ("annual", "Hauptkarte2"); "" for None.
inline const char* windowName(WindowId w) { return windowRow(w).name; }

}  // namespace kalvor
