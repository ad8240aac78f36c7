/*
 * Builds every window of the windowed game from the one KALVOR_WINDOWS list and tags each with its
 * WindowId before its creation handler runs. Each window is owned by windows_ and can be reached
 * both through its field in w and, through Game::window, by its id, whose index counts windows_
 * from 1. The list's order, the creation order and the id order therefore have to agree.
 */
#include "core/ui/game.h"

#include "core/ui/empty_window.h"
#include "core/ui/game_window.h"
#include "app/ui/start_window.h"
#include "events/ui/event_window.h"
#include "help/ui/help_window.h"
#include "help/ui/help_index_window.h"
#include "mapview/ui/army_window.h"
#include "mapview/ui/tool_bar.h"
#include "mapview/ui/main_map.h"
#include "mapview/ui/mini_map.h"
#include "mapview/ui/map_square_window.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "multiplayer/ui/session_chooser.h"
#include "realm/ui/fortress_window.h"
#include "realm/ui/infrastructure_window.h"
#include "realm/ui/capital_window.h"
#include "realm/ui/administration_window.h"
#include "realm/ui/agents_window.h"
#include "realm/ui/diplomacy_window.h"
#include "realm/ui/diplomatic_answers_window.h"
#include "realm/ui/diplomatic_status_window.h"
#include "realm/ui/basic_rights_window.h"
#include "realm/ui/credits_window.h"
#include "realm/ui/people_window.h"
#include "realm/ui/persons_window.h"
#include "realm/ui/research_window.h"
#include "realm/ui/statistics_window.h"
#include "realm/ui/troops_window.h"
#include "savegame/ui/backdrop.h"
#include "savegame/ui/options_window.h"
#include "turn/ui/date_window.h"
#include "turn/ui/money_window.h"
#include "world/ui/computer_nations_settings.h"
#include "world/ui/own_country_settings.h"
#include "world/ui/extended_settings.h"
#include "world/ui/nation_story_window.h"
#include "world/ui/basic_settings.h"

namespace kalvor {

// The id is set before runCreate, so the creation handler already knows it.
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
// Expands once per entry of KALVOR_WINDOWS, in list order; object names both the w field and the
// WindowId.
#define KALVOR_CREATE_WINDOW(object, cls, ...) w.object = create<cls>(WindowId::object);
    KALVOR_WINDOWS(KALVOR_CREATE_WINDOW)
#undef KALVOR_CREATE_WINDOW
}

}  // namespace kalvor
