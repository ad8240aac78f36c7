#include "multiplayer/ui/first_choice_menu.h"

#include <unistd.h>

#include <algorithm>

#include "state/game_state.h"
#include "core/ui/game.h"
#include "mapview/ui/people_graphics.h"
#include "state/net_role.h"
#include "multiplayer/ui/game_timers.h"
#include "multiplayer/session_texts.h"
#include "multiplayer/start_transfer.h"
#include "multiplayer/ui/session_chooser.h"
#include "savegame/ui/backdrop.h"
#include "savegame/ui/options_window.h"
#include "world/ui/basic_settings.h"
#include "world/ui/computer_nations_settings.h"
#include "world/ui/extended_settings.h"
#include "world/ui/own_country_settings.h"

namespace kalvor {

namespace first_choice_menu_layout {
using ui::Kind;

constexpr ui::ControlDef kControls[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 249, .height = 160},
    {.name = "Label1", .kind = Kind::Label, .left = 56, .top = 136, .width = 150, .height = 13,
     .caption = "One player joined the game.",
     .hint = "Up to 5 players can join a game, except the connection is serial.",
     .onDblClick = "Label1DblClick", .visible = false, .autoSize = true},
    {.name = "singlebutton", .kind = Kind::Button, .left = 16, .top = 16, .width = 217, .height = 25,
     .caption = "Singleplayer", .hint = "The player leaves this menu and plays alone.", .onClick = "singlebuttonClick"},
    {.name = "hostbutton", .kind = Kind::Button, .left = 16, .top = 56, .width = 105, .height = 25,
     .caption = "Host Multiplayer", .hint = "The player starts the game as the server of a game.",
     .onClick = "hostbuttonClick"},
    {.name = "joinbutton", .kind = Kind::Button, .left = 128, .top = 56, .width = 105, .height = 25,
     .caption = "Join Multiplayer", .hint = "A multiplayer-game can be joined by up to 5 players.",
     .onClick = "joinbuttonClick"},
    {.name = "Button2", .kind = Kind::Button, .left = 16, .top = 96, .width = 105, .height = 25, .caption = "Proceed",
     .hint = "The host leaves the menu. Then nobody is allowed to enter the game.", .onClick = "Button2Click",
     .enabled = false},
    {.name = "quitbutton", .kind = Kind::Button, .left = 128, .top = 96, .width = 105, .height = 25,
     .caption = "Quit", .hint = "The game is left and the player returns instantly to Windows.",
     .onClick = "quitbuttonClick"},
};

// The sender, the scheduler and the end countdown of a network game. The
// outbox is a queue that takes every message the moment the rules post it,
// in the order posted, so the scheduler's tick has nothing left to do; the
// timer stays, switched with the game's timers.
constexpr ui::TimerDef kTimers[] = {
    {.name = "Timer1", .interval = 5, .enabled = true, .onTimer = "Timer1Timer"},
    {.name = "Timer2", .interval = 25, .enabled = true},
    {.name = "Timer3", .interval = 1000, .enabled = false, .onTimer = "Timer3Timer"},
};

const ui::FormDef kLayout{
    .name = "erstwahl",
    .className = "Terstwahl",
    .left = 400,
    .top = 200,
    .width = 249,
    .height = 160,
    .color = ui::kWhite,
    .visible = true,
    .stayOnTop = true,
    .onCreate = "FormCreate",
    .onDblClick = "Label1DblClick",
    .controls = kControls,
    .timers = kTimers,
};

// Every session this game hosts or looks for carries this application id.
constexpr media::Guid kApplicationGuid = {0xC9, 0x36, 0xBB, 0x40, 0x5A, 0x82, 0x11, 0xD0,
                                          0xBA, 0x6C, 0x00, 0xA0, 0x24, 0xD0, 0xD1, 0xDF};

constexpr const char* kJoinedCaptions[kMaxJoinedPlayers] = {
    "One player joined the game.",  "Two player joined the game.",  "Three player joined the game.",
    "Four player joined the game.", "Five player joined the game.",
};

// The backdrop's notice: where its layout has it (the transfer's text),
// and how far above the settings window the set-up's status stands.
constexpr int kTransferTextLeft = 208, kTransferTextTop = 200;
constexpr int kStatusAboveSettings = 20;

// This computer's name: the session is listed by it, and the host's list
// of joined players shows it beside each player.
std::string machineName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "?";
    return std::string(name).substr(0, 51);
}

// The settings a joined player may not change: the host's settings reach
// it and stand in these controls.
struct LockedRange {
    const char* prefix;
    int first, last;
};
void addRange(std::vector<std::string>& out, LockedRange r) {
    for (int i = r.first; i <= r.last; ++i) out.push_back(r.prefix + std::to_string(i));
}
}  // namespace first_choice_menu_layout

Terstwahl::Terstwahl(Game& game) : GameWindow(game, first_choice_menu_layout::kLayout) {
    bind("FormCreate", &Terstwahl::FormCreate);
    bind("singlebuttonClick", &Terstwahl::singlebuttonClick);
    bind("hostbuttonClick", &Terstwahl::hostbuttonClick);
    bind("joinbuttonClick", &Terstwahl::joinbuttonClick);
    bind("Button2Click", &Terstwahl::Button2Click);
    bind("quitbuttonClick", &Terstwahl::quitbuttonClick);
    bind("Label1DblClick", &Terstwahl::Label1DblClick);
    bind("Timer1Timer", &Terstwahl::Timer1Timer);
    bind("Timer3Timer", &Terstwahl::Timer3Timer);
    build();
    Dplay.MaxPlayers = 2;
    Dplay.TimeOut = 500;
    Dplay.OnAddPlayer = [this](media::PlayerId id, const std::string& l, const std::string& s) {
        DplayAddPlayer(id, l, s);
    };
    Dplay.OnDeletePlayer = [this](media::PlayerId id, const std::string& l, const std::string& s) {
        DplayDeletePlayer(id, l, s);
    };
    Dplay.OnGameMessage = [this](media::PlayerId from, int32_t msgType, const uint8_t* gameMsg) {
        DplayGameMessage(from, msgType, gameMsg);
    };
    Dplay.OnSearchDone = [this](const media::TGMLPlay::SearchOutcome& o) { DplaySearchDone(o); };
    Dplay.OnJoinDone = [this](const media::TGMLPlay::JoinOutcome& o) { DplayJoinDone(o); };
    // The component's text keeps its code; where the code has a meaning a
    // player can act on, it is said in plain words beside it.
    Dplay.onError = [this](const std::string& text) { message(SessionFailureText(text, Dplay.FailureCode)); };
    ui::EventLoop& loop = game.loop();
    Dplay.setPoster([&loop](std::function<void()> work) { loop.post(std::move(work)); });
}

void Terstwahl::FormCreate(const ui::Event&) {
    setBounds(400, 200, width(), height());
    Dplay.ApplicationGuid = first_choice_menu_layout::kApplicationGuid;
    ImageList1.add(game.files().get("pergaback3.bmp", 359, 135));
    ImageList25.add(game.files().get("rand1h.bmp", 300, 4));
    ImageList26.add(game.files().get("rand1v.bmp", 4, 300));
    drawFrame(image("Image1"));
}

void Terstwahl::drawFrame(ui::Image& img) const {
    ui::Bitmap& c = img.canvas();
    const int w = img.width(), h = img.height();
    ImageList1.draw(c, 4, 4, 0);
    ImageList1.draw(c, 4, 139, 0);
    ImageList25.draw(c, 0, 0, 0);
    ImageList25.draw(c, 0, h - 4, 0);
    ImageList26.draw(c, 0, 0, 0);
    ImageList26.draw(c, w - 4, 0, 0);
}

void Terstwahl::singlebuttonClick(const ui::Event&) {
    timer("Timer1").setEnabled(false);
    hide();
    game.w.starteinstellungen->show();
    game.w.starteinstellungen->bringToFront();
    LoadPeopleGraphics(game);
}

void Terstwahl::hostbuttonClick(const ui::Event&) {
    Dplay.MaxPlayers = 6;
    Dplay.GameName = "VRK";
    Dplay.PlayerName = "host";
    Dplay.PlayerLongName = first_choice_menu_layout::machineName();
    const std::string provider = chooseProvider();
    if (provider.empty()) return;
    host(provider);
}

void Terstwahl::hostWith(const std::string& provider) {
    Dplay.MaxPlayers = 6;
    Dplay.GameName = "VRK";
    Dplay.PlayerName = "host";
    Dplay.PlayerLongName = first_choice_menu_layout::machineName();
    host(provider);
}

void Terstwahl::host(const std::string& provider) {
    Dplay.Connect(provider, 1);
    // Hosting that failed has been reported; without a session there is
    // nothing to wait for, and the menu stays as it was.
    if (!Dplay.Receiving()) return;
    proceeded_ = false;
    title = "Waiting for Player 2 to join.";
    button("singlebutton").setEnabled(false);
    button("joinbutton").setEnabled(false);
    button("hostbutton").setEnabled(false);
    button("Button2").setEnabled(true);
    core().changeNetRole(NetRoleStep::Hosting);
    tracePlayers();
}

void Terstwahl::DplayAddPlayer(media::PlayerId id, const std::string&, const std::string&) {
    tracePlayers();
    if (st().HostFlag == 0) return;
    const int k = st().JoinedPlayerCount;
    const bool first = st().MultiplayerMode == 0;
    // Never more than five joined players: the session takes no more, and
    // a player beyond them is not counted.
    if (!core().changeNetRole(NetRoleStep::PlayerJoined, id)) return;
    label("Label1").setVisible(true);
    label("Label1").setCaption(first_choice_menu_layout::kJoinedCaptions[k]);
    if (first) PauseGameTimers(game);
    if (st().JoinedPlayerCount >= kMaxJoinedPlayers) Dplay.CloseToNewPlayers();
    showSessionStatus();
}

void Terstwahl::DplayDeletePlayer(media::PlayerId id, const std::string&, const std::string&) {
    tracePlayers();
    const int32_t why = Dplay.DepartureReason;
    if (st().ClientFlag == 1 && id == st().NetHostId) {
        returnToMenu();
        const std::string sentAway = SentAwayText(why);
        message(sentAway.empty() ? "The connection to the host is lost." : sentAway);
        return;
    }
    // A player the host sent away: everyone is told why, once this
    // arrival has been taken (a message box waits for its "OK", and the
    // session's arrivals must not wait with it).
    if (const std::string told = PlayerSentAwayText(why); !told.empty() && (st().HostFlag == 1 || st().ClientFlag == 1))
        game.loop().post([this, told] { message(told); });
    if (st().HostFlag == 1 && core().changeNetRole(NetRoleStep::PlayerLeft, id)) {
        showJoinedCount();
        showSessionStatus();
        // A place came free before the world was made: the session, closed
        // when the last place was taken, takes players again, unless the
        // host has gone on from the menu.
        if (!proceeded_ && st().GameStarted == 0 && st().JoinedPlayerCount < kMaxJoinedPlayers)
            Dplay.OpenToNewPlayers();
    }
}

// The label counts the players in the session; before the world is made a
// player who left no longer counts.
void Terstwahl::showJoinedCount() {
    int present = 0;
    for (int k = 1; k <= st().JoinedPlayerCount && k <= kMaxJoinedPlayers; ++k)
        if (st().NetPlayerId[k] != 0) ++present;
    label("Label1").setVisible(present > 0);
    if (present > 0) label("Label1").setCaption(first_choice_menu_layout::kJoinedCaptions[present - 1]);
}

// A block from the session: the sender as the session knows it becomes a
// player number (the host 1, the k-th joined player k + 1); a sender the
// session does not name is none.
void Terstwahl::DplayGameMessage(media::PlayerId from, int32_t, const uint8_t* gameMsg) {
    const GameState& s = st();
    int player = 0;
    if (s.ClientFlag == 1) {
        if (from == s.NetHostId && from != media::kAllPlayers) player = 1;
    } else if (s.HostFlag == 1 && from != media::kAllPlayers) {
        for (int k = 1; k <= s.JoinedPlayerCount && k <= kMaxJoinedPlayers; ++k)
            if (s.NetPlayerId[k] == from) player = k + 1;
    }
    const uint16_t before = s.StartNextType;
    core().receiveBlock(player, gameMsg);
    // The first block of the world: the joined player's waiting is over.
    if (s.ClientFlag == 1 && before == 0 && st().StartNextType != 0) showSessionStatus();
}

// The sender: what the outbox gives on this tick goes to its players; a
// block for a player who has left goes nowhere.
void Terstwahl::Timer1Timer(const ui::Event&) {
    watchStartAnswers();
    for (const OutgoingBlock& b : core().sendTick()) {
        media::PlayerId to = media::kAllPlayers;
        if (b.to == BlockTo::Host) {
            to = st().NetHostId;
        } else if (b.to == BlockTo::Player) {
            const int k = b.player - 1;
            to = k >= 1 && k <= kMaxJoinedPlayers ? st().NetPlayerId[k] : media::kAllPlayers;
            if (to == media::kAllPlayers) continue;
        }
        Dplay.SendGameMessage(to, b.bytes.data());
    }
}

// The host, its world sent: a joined player that does not answer with its
// people in good time is sent away (it is told why, and so are the
// others), and the start goes on without it. Meanwhile the backdrop counts
// down the transfer as it leaves.
void Terstwahl::watchStartAnswers() {
    using first_choice_menu_layout::kTransferTextLeft, first_choice_menu_layout::kTransferTextTop;
    const GameState& s = st();
    if (InNetworkGameAs(s, NetRole::Host) && PhaseOf(s) == NetPhase::SettingUp && s.GameStarted != 0 &&
        game.w.hintergrund) {
        ui::Label& text = game.w.hintergrund->label("Label1");
        // The transfer's notice stands where the backdrop's layout has it.
        if (text.left() != kTransferTextLeft || text.top() != kTransferTextTop) {
            text.setLeft(kTransferTextLeft);
            text.setTop(kTransferTextTop);
        }
        if (text.visible() && s.OutboxCount > 0)
            text.setCaption(SessionText("transfer_seconds", std::to_string(TransferSecondsFor(s.OutboxCount))));
    }
    if (!StartAwaitsAnswers(s)) {
        startWaitSince_ = 0;
        return;
    }
    const uint64_t now = game.loop().now() + 1;  // never 0 while waiting
    if (startWaitSince_ == 0) startWaitSince_ = now;
    if (now - startWaitSince_ < kStartAnswerWaitMs) return;
    startWaitSince_ = 0;
    for (int p : PlayersNotAnswered(s)) Dplay.DropPlayer(s.NetPlayerId[p - 1], media::leave_reason::kNoStartAnswer);
}

// What the set-up shows beside the settings windows, on the backdrop: to
// the host who has joined, to a joined player that it waits for the host
// (and then that the world is coming).
void Terstwahl::showSessionStatus() {
    const GameState& s = st();
    if (!game.w.hintergrund || PhaseOf(s) != NetPhase::SettingUp) return;
    ui::Label& text = game.w.hintergrund->label("Label1");
    std::string want;
    if (RoleOf(s) == NetRole::Host) {
        if (s.GameStarted != 0) return;  // the transfer's own text stands
        std::string names;
        for (int k = 1; k <= s.JoinedPlayerCount && k <= kMaxJoinedPlayers; ++k) {
            if (s.NetPlayerId[k] == 0) continue;
            std::string machine;
            for (const media::NamedId& p : Dplay.PlayerLongNames)
                if (p.id == s.NetPlayerId[k]) machine = p.name;
            if (!names.empty()) names += ", ";
            names += "Player " + std::to_string(k + 1);
            if (!machine.empty()) names += " (" + machine + ")";
        }
        if (!names.empty()) want = SessionText("joined_list", names);
    } else {
        want = SessionText(s.StartNextType != 0 ? "world_arriving" : "waiting_for_host");
    }
    if (text.caption() != want) text.setCaption(want);
    // Above the basic settings window, which covers the backdrop's middle.
    if (const GameWindow* settings = game.w.starteinstellungen) {
        text.setLeft(settings->left());
        text.setTop(std::max(0, settings->top() - first_choice_menu_layout::kStatusAboveSettings));
    }
    text.setVisible(!want.empty());
}

// The end countdown: the program closes on the third second after the end
// message.
void Terstwahl::Timer3Timer(const ui::Event&) {
    if (core().countEndSecond()) game.window(WindowId::start)->close();
}

void Terstwahl::Button2Click(const ui::Event&) {
    // The hint's promise: once the host has gone on, nobody may enter.
    if (st().HostFlag == 1) {
        proceeded_ = true;
        Dplay.CloseToNewPlayers();
    }
    hide();
    game.w.starteinstellungen->show();
    game.w.starteinstellungen->bringToFront();
    LoadPeopleGraphics(game);
}

void Terstwahl::joinbuttonClick(const ui::Event&) {
    LoadPeopleGraphics(game);
    Dplay.PlayerName = "Player 2";
    Dplay.PlayerLongName = first_choice_menu_layout::machineName();
    const std::string provider = chooseProvider();
    if (provider.empty()) return;
    join(provider, [this] { return chooseSession(); }, true);
}

// The sessions found, in the chooser; on a provider that reaches other
// networks the player may also type a host's address there, and the game
// found at it joins the list.
long long Terstwahl::chooseSession() {
    TForm2& chooser = *game.w.Form2;
    chooser.ListBox1().clear();
    for (const media::NamedId& s : media::NamedIdList(Dplay.Sessions)) {
        const SessionEntry e = entryOf(s);
        chooser.ListBox1().addItem(e.text, e.id);
    }
    TForm2::Search search;
    std::string said;
    if (Dplay.SearchesByAddress()) {
        search = [this](const std::string& typed) { searchAt(typed); };
        if (Dplay.Searching()) said = SessionText("address_searching", ShownAddress(Dplay.SearchAddress()));
        else if (Dplay.SessionCount == 0) said = SessionText("address_none_found");
    }
    // A search still under way from an earlier visit goes on: its end
    // comes to this chooser.
    chooser.setSearching(Dplay.Searching());
    const int i = chooser.choose("Select Game Session", std::move(search), said);
    const auto& objects = chooser.ListBox1().objects();
    return i >= 0 && static_cast<size_t>(i) < objects.size() ? objects[static_cast<size_t>(i)] : -1LL;
}

// "Search" in the chooser: an address that is none is told at once, and
// nothing changes; otherwise the search runs away from this thread, and
// the chooser says so until its end comes (DplaySearchDone).
void Terstwahl::searchAt(const std::string& typed) {
    TForm2& chooser = *game.w.Form2;
    if (Dplay.Searching()) return;
    const media::AddressFault fault = Dplay.EnumSessionsAt(typed);
    if (trace) trace("search: " + std::string(media::TrimmedAddress(typed)));
    if (fault != media::AddressFault::None) {
        chooser.say(AddressFaultText(fault, typed));
        return;
    }
    // A search that could not start has been reported.
    if (!Dplay.Searching()) return;
    chooser.say(SessionText("address_searching", ShownAddress(typed)));
    chooser.setSearching(true);
}

// The end of a search at an address: the chooser, if it is still up,
// lists and chooses the game found there, or tells why there is none.
void Terstwahl::DplaySearchDone(const media::TGMLPlay::SearchOutcome& o) {
    TForm2& chooser = *game.w.Form2;
    if (trace) trace("searched: " + o.address + " found " + std::to_string(o.found.size()));
    if (!chooser.visible() || !chooser.takesAddress()) return;
    chooser.setSearching(false);
    const std::string at = ShownAddress(o.address);
    if (o.code == media::play_error::kUnknownHost) return chooser.say(SessionText("address_unknown", at));
    if (o.code != 0) return chooser.say(SessionText("address_failed", at));
    if (o.found.empty()) return chooser.say(SessionText("address_silent", at));
    // The first one chosen last, so that it stands chosen.
    for (auto it = o.found.rbegin(); it != o.found.rend(); ++it) {
        const SessionEntry e = entryOf(*it);
        chooser.addAndChoose(e.text, e.id);
    }
    chooser.say(SessionText("address_found", at));
}

// A session found, listed by the name of its host's computer (the host's
// player's long name), or by the session's name when the host gives none.
Terstwahl::SessionEntry Terstwahl::entryOf(const media::NamedId& session) {
    std::string host;
    Dplay.EnumSessionPlayers(session.id);
    for (const media::NamedId& p : Dplay.PlayerNames)
        if (p.name == "host")
            for (const media::NamedId& l : Dplay.PlayerLongNames)
                if (l.id == p.id) host = l.name;
    return {host.empty() ? session.name : SessionText("session_entry", host), session.id};
}

void Terstwahl::joinWith(const std::string& provider) {
    if (Dplay.Joining() || Dplay.Receiving()) return;
    LoadPeopleGraphics(game);
    Dplay.PlayerName = "Player 2";
    Dplay.PlayerLongName = first_choice_menu_layout::machineName();
    join(provider, [this] { return Dplay.Sessions.empty() ? -1LL : static_cast<long long>(Dplay.Sessions[0].id); },
         false);
}

void Terstwahl::join(const std::string& provider, const std::function<long long()>& pickSession,
                     bool inChooser) {
    // One join at a time, and none from a session.
    if (Dplay.Joining() || Dplay.Receiving()) return;
    Dplay.Connect(provider, 0);
    // Where a host elsewhere can be found by its address, the chooser
    // opens although nothing answered the call: the address is typed there.
    if (Dplay.SessionCount == 0 && !(inChooser && Dplay.SearchesByAddress())) {
        message("No sessions running on this provider.");
        return;
    }
    const long long session = pickSession();
    if (session < 0) return;
    TForm2& chooser = *game.w.Form2;
    const int chosen = chooser.ListBox1().itemIndex();
    const std::string name = inChooser && chosen >= 0 && static_cast<size_t>(chosen) < chooser.ListBox1().items().size()
                                 ? chooser.ListBox1().items()[static_cast<size_t>(chosen)]
                                 : std::string();
    Dplay.JoinSession(static_cast<int32_t>(session));
    // A join that could not begin has been reported: the machine has
    // joined nothing.
    if (!Dplay.Joining()) return;
    // The host may take seconds to answer, or never answer (it has gone):
    // the game goes on meanwhile, the chooser says what it waits for, and
    // the player may give the join up. The menu's choices wait with it.
    if (inChooser) {
        setChoicesEnabled(false);
        chooser.showJoining(SessionText("joining", name), [this] { giveUpJoin(); });
    }
}

void Terstwahl::giveUpJoin() {
    Dplay.CancelJoin();
    setChoicesEnabled(true);
}

void Terstwahl::setChoicesEnabled(bool on) {
    for (const char* name : {"singlebutton", "hostbutton", "joinbutton"}) button(name).setEnabled(on);
}

void Terstwahl::DplayJoinDone(const media::TGMLPlay::JoinOutcome& outcome) {
    TForm2& chooser = *game.w.Form2;
    if (chooser.joining()) {
        chooser.endJoining();
        setChoicesEnabled(true);
    }
    if (outcome.code == 0) enterJoinedSession();
}

void Terstwahl::enterJoinedSession() {
    const auto host = std::find_if(Dplay.PlayerNames.begin(), Dplay.PlayerNames.end(),
                                   [](const media::NamedId& p) { return p.name == "host"; });
    if (host == Dplay.PlayerNames.end()) {
        Dplay.Close();
        return;
    }
    core().changeNetRole(NetRoleStep::Joined, host->id);
    hide();
    game.w.starteinstellungen->bringToFront();
    game.w.starteinstellungen->show();
    game.w.starteinstellungen->button("Button4").setVisible(false);
    lockHostSettings();
    game.w.optionen->scrollBar("ScrollBar1").setVisible(false);
    PauseGameTimers(game);
    tracePlayers();
    showSessionStatus();
}

std::string Terstwahl::chooseProvider() {
    TForm2& chooser = *game.w.Form2;
    chooser.ListBox1().clear();
    for (const std::string& p : Dplay.Providers) chooser.ListBox1().addItem(p);
    title = "Choose Provider";
    const int i = chooser.choose("Choose Provider");
    const auto& items = chooser.ListBox1().items();
    return i >= 0 && static_cast<size_t>(i) < items.size() ? items[static_cast<size_t>(i)] : std::string();
}

void Terstwahl::message(const std::string& text) {
    if (trace) trace("message: " + text);
    game.desktop().showMessage(text);
}

void Terstwahl::tracePlayers() {
    if (!trace) return;
    std::string line = "players:";
    for (const media::NamedId& p : Dplay.PlayerNames) line += " " + p.name + ";";
    trace(line);
}

void Terstwahl::lockHostSettings() {
    using first_choice_menu_layout::addRange;
    std::vector<std::pair<GameWindow*, std::vector<std::string>>> plan(4);
    plan[0].first = game.w.starteinstellungen;
    plan[0].second = {"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9",
                      "RadioButton16"};
    plan[1].first = game.w.auswahl;
    addRange(plan[1].second, {"RadioButton", 1, 19});
    addRange(plan[1].second, {"RadioButton", 23, 28});
    addRange(plan[1].second, {"RadioButton", 32, 33});
    plan[2].first = game.w.auswahl2;
    addRange(plan[2].second, {"RadioButton", 4, 19});
    plan[3].first = game.w.auswahl3;
    addRange(plan[3].second, {"RadioButton", 1, 17});
    plan[3].second.insert(plan[3].second.end(), {"CheckBox1", "CheckBox2"});
    unlockHostSettings();
    for (auto& [win, names] : plan)
        for (const std::string& name : names)
            if (ui::Control* c = win ? win->find(name) : nullptr) {
                locked_.emplace_back(c, c->enabled());
                c->setEnabled(false);
            }
}

void Terstwahl::unlockHostSettings() {
    for (auto& [c, wasEnabled] : locked_) c->setEnabled(wasEnabled);
    locked_.clear();
}

void Terstwahl::returnToMenu() {
    Dplay.Close();
    core().changeNetRole(NetRoleStep::Left);
    PauseGameTimers(game);
    unlockHostSettings();
    game.w.starteinstellungen->button("Button4").setVisible(true);
    game.w.optionen->scrollBar("ScrollBar1").setVisible(true);
    for (const auto& win : game.windows())
        if (win.get() != this && win.get() != game.window(WindowId::start) &&
            win.get() != static_cast<GameWindow*>(game.w.hintergrund))
            win->hide();
    title.clear();
    for (const char* name : {"singlebutton", "hostbutton", "joinbutton"}) button(name).setEnabled(true);
    button("Button2").setEnabled(false);
    label("Label1").setVisible(false);
    label("Label1").setCaption(first_choice_menu_layout::kJoinedCaptions[0]);
    // Nothing of the session or the game stays on screen: the backdrop's
    // notice goes, and its button to the map (there is no map now) stands
    // off the screen again, as at program start.
    if (game.w.hintergrund) {
        game.w.hintergrund->label("Label1").setVisible(false);
        ui::Button& toMap = game.w.hintergrund->button("Button1");
        toMap.setTop(-toMap.height());
    }
    startWaitSince_ = 0;
    proceeded_ = false;
    show();
    bringToFront();
}

void Terstwahl::quitbuttonClick(const ui::Event&) { game.window(WindowId::start)->close(); }

void Terstwahl::Label1DblClick(const ui::Event&) { showHelp(45); }

void Terstwahl::ResumeGameTimers() { kalvor::ResumeGameTimers(game); }

}  // namespace kalvor
