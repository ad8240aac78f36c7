// kalvor-memory-peak: how much memory the game holds at its peak, read as
// the process's high-water mark of resident memory (VmHWM).
//
//   kalvor-memory-peak [--months N] [--port P] [--window]
//       every case below, each in a process of its own, as one table
//   kalvor-memory-peak menu | single | host | joined  [--months N] [--port P] [--window]
//       one case in this process: one line "<case> <peak kB> <resident kB at its end>"
//
// The cases: "menu", the game started and standing at its first menu;
// "single", a single-player game started by the player's clicks
// ("Singleplayer", "Start The Game", "Close") and played N months (12 by
// default); "host" and "joined", the two sides of a network game on this
// computer (loopback UDP on port P, 28599 by default): the host waits for
// the joined game, goes on, starts the game, and both play N months
// together. The game runs headless with its screen composed as a window
// shows it; with --window it runs on its SDL window (set
// SDL_VIDEODRIVER=dummy where there is no display).
//
// The goals it checks: at most 48 MB at the first menu and 64 MB in a
// running game. The exit code is 1 when a case ends above its goal or fails.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ui/game.h"
#include "core/ui/game_window.h"
#include "multiplayer/ui/first_choice_menu.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "world/ui/basic_settings.h"
#include "world/ui/nation_story_window.h"

namespace memory_peak {

using namespace kalvor;

constexpr long kMenuGoalKb = 48 * 1024;
constexpr long kGameGoalKb = 64 * 1024;

// A line of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when missing.
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
    return -1;
}

// Resident memory while the game still runs, read at the end of a case.
long residentKb = -1;

struct Options {
    int months = 12;
    int port = 28599;
    bool window = false;
};

// Runs the game's loop as the program does: timers, the screen composed
// when something changed (at most every 15 ms), input. A headless loop's
// virtual clock runs as fast as it can, or at the pace of the real clock
// where another process takes part.
class Driver {
public:
    Driver(ui::Platform& p, bool realPace) : p_(p), realPace_(realPace), start_(Clock::now()) {}

    // Runs until `done` holds or `limitMs` of the game's time have passed;
    // whether it holds.
    bool runUntil(const std::function<bool()>& done, uint64_t limitMs) {
        const uint64_t end = p_.loop().now() + limitMs;
        while (p_.loop().now() < end) {
            if (done()) return true;
            step();
        }
        return done();
    }
    void runFor(uint64_t ms) {
        runUntil([] { return false; }, ms);
    }

private:
    using Clock = std::chrono::steady_clock;
    void step() {
        ui::EventLoop& loop = p_.loop();
        ui::Desktop& d = p_.desktop();
        if (!loop.isVirtual()) {
            int wait = loop.dispatchDue(10);
            d.updateHint();
            if (d.dirty() && loop.now() - lastPresent_ >= 15) {
                p_.backend()->present(d);
                lastPresent_ = loop.now();
                wait = std::min(wait, 15);
            }
            p_.backend()->pump(d, wait);
            return;
        }
        if (realPace_) {
            const auto real = static_cast<uint64_t>(
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
            if (loop.now() >= real) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        loop.advance(5);
        d.updateHint();
        if (d.dirty() && loop.now() - lastPresent_ >= 15) {
            d.compose();
            lastPresent_ = loop.now();
        }
    }

    ui::Platform& p_;
    bool realPace_;
    Clock::time_point start_;
    uint64_t lastPresent_ = 0;
};

// One game on its platform, as the program makes it.
struct Run {
    std::unique_ptr<ui::Platform> platform;
    std::unique_ptr<Game> game;
    std::unique_ptr<Driver> driver;

    bool open(const Options& o, bool realPace) {
        if (o.window) {
            std::string error;
            platform = ui::Platform::window("Kalvor", 1024, 768, &error);
            if (!platform) {
                std::fprintf(stderr, "kalvor-memory-peak: %s\n", error.c_str());
                return false;
            }
        } else {
            platform = ui::Platform::headless(1024, 768);
        }
        game = std::make_unique<Game>(*platform);
        game->start();
        driver = std::make_unique<Driver>(*platform, realPace);
        return true;
    }
    ~Run() {
        game.reset();
        platform.reset();
    }
    const GameState& st() const { return game->st(); }
    void click(GameWindow& form, const char* button) { platform->desktop().clickControl(form.button(button)); }
    // A month at the game's speed 2 takes two ticks of 1667 ms.
    static uint64_t monthsMs(int months) { return static_cast<uint64_t>(months) * 2 * 1667 + 500; }
    // Plays `months` months from the month the game stands in.
    bool playMonths(int months) {
        const int from = st().Year * 12 + st().Month;
        return driver->runUntil([&] { return st().Year * 12 + st().Month >= from + months; },
                                monthsMs(months) * 2);
    }
};

bool menuCase(const Options& o) {
    Run r;
    if (!r.open(o, false)) return false;
    // The first menu stands on the screen and its timers tick a while.
    r.driver->runFor(3000);
    residentKb = statusKb("VmRSS");
    return r.game->w.erstwahl->visible();
}

bool singleCase(const Options& o) {
    Run r;
    if (!r.open(o, false)) return false;
    r.driver->runFor(500);
    Game& g = *r.game;
    r.click(*g.w.erstwahl, "singlebutton");
    r.driver->runFor(500);
    r.click(*g.w.starteinstellungen, "Button4");  // "Start The Game"
    r.driver->runFor(500);
    r.click(*g.w.nationtext, "Button1");  // "Close": the world is made
    const bool played = r.playMonths(o.months);
    residentKb = statusKb("VmRSS");
    return played;
}

bool networkCase(const Options& o, bool host) {
    const std::string port = std::to_string(o.port);
    setenv("KALVOR_NET_PORT", port.c_str(), 1);
    Run r;
    if (!r.open(o, true)) return false;
    Game& g = *r.game;
    Terstwahl& menu = *g.w.erstwahl;
    r.driver->runFor(300);
    const GameState& s = r.st();
    const uint64_t limit = 60000;
    if (host) {
        menu.hostWith("This Computer");
        if (!r.driver->runUntil([&] { return s.JoinedPlayerCount >= 1; }, limit)) {
            std::fprintf(stderr, "kalvor-memory-peak: nobody joined the host\n");
            return false;
        }
        r.click(menu, "Button2");  // go on: the session closes to newcomers
        r.driver->runFor(300);
        r.click(*g.w.starteinstellungen, "Button4");
        r.driver->runFor(300);
        r.click(*g.w.nationtext, "Button1");
    } else {
        // The host needs a moment to open its session.
        for (int tries = 0; tries < 40 && !menu.Dplay.Receiving(); ++tries) {
            r.driver->runFor(250);
            menu.joinWith("This Computer");
        }
        if (!menu.Dplay.Receiving()) {
            std::fprintf(stderr, "kalvor-memory-peak: found no session to join\n");
            return false;
        }
    }
    if (!r.driver->runUntil([&] { return s.MultiplayerMode == 3; }, limit)) {
        std::fprintf(stderr, "kalvor-memory-peak: the network game never ran (%s)\n", host ? "host" : "joined");
        return false;
    }
    if (!host && g.w.nationtext->visible()) r.click(*g.w.nationtext, "Button1");
    // The host plays two months more, so that the joined game, which
    // began a little later, plays all of its months.
    const bool played = r.playMonths(host ? o.months + 2 : o.months);
    residentKb = statusKb("VmRSS");
    return played;
}

// Runs one case in this process and prints its line.
int runCase(const std::string& name, const Options& o) {
    bool ok = false;
    if (name == "menu") ok = menuCase(o);
    else if (name == "single") ok = singleCase(o);
    else if (name == "host") ok = networkCase(o, true);
    else if (name == "joined") ok = networkCase(o, false);
    else {
        std::fprintf(stderr, "kalvor-memory-peak: no case \"%s\"\n", name.c_str());
        return 2;
    }
    std::printf("%s %ld %ld\n", name.c_str(), statusKb("VmHWM"), residentKb);
    std::fflush(stdout);
    return ok ? 0 : 1;
}

// Starts this program on one case; the child's pid, its output on *out.
pid_t spawnCase(const std::string& name, const Options& o, int* out) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string months = std::to_string(o.months), port = std::to_string(o.port);
        std::vector<const char*> args = {"kalvor-memory-peak", name.c_str(), "--months", months.c_str(),
                                         "--port", port.c_str()};
        if (o.window) args.push_back("--window");
        args.push_back(nullptr);
        execv("/proc/self/exe", const_cast<char* const*>(args.data()));
        _exit(127);
    }
    close(fds[1]);
    *out = fds[0];
    return pid;
}

struct Result {
    std::string name;
    long peakKb = -1;
    long residentKb = -1;
    bool ok = false;
};

Result finish(const std::string& name, pid_t pid, int fd) {
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    Result r{name};
    char got[32] = {};
    if (std::sscanf(text.c_str(), "%31s %ld %ld", got, &r.peakKb, &r.residentKb) != 3) r.peakKb = r.residentKb = -1;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && r.peakKb > 0;
    return r;
}

int runAll(const Options& o) {
    std::vector<Result> results;
    for (const char* name : {"menu", "single"}) {
        int fd = -1;
        const pid_t pid = spawnCase(name, o, &fd);
        results.push_back(finish(name, pid, fd));
    }
    int hostFd = -1, joinedFd = -1;
    const pid_t host = spawnCase("host", o, &hostFd);
    const pid_t joined = spawnCase("joined", o, &joinedFd);
    results.push_back(finish("joined", joined, joinedFd));
    results.push_back(finish("host", host, hostFd));

    int code = 0;
    std::printf("%-8s %10s %10s %8s  %s\n", "case", "peak MB", "end MB", "goal MB", "");
    for (const Result& r : results) {
        const long goal = r.name == "menu" ? kMenuGoalKb : kGameGoalKb;
        const bool within = r.ok && r.peakKb <= goal;
        if (!within) code = 1;
        std::printf("%-8s %10.1f %10.1f %8ld  %s\n", r.name.c_str(), r.peakKb / 1024.0, r.residentKb / 1024.0,
                    goal / 1024, !r.ok ? "failed" : within ? "ok" : "above the goal");
    }
    return code;
}

// The game's header names main() without arguments (it befriends the
// program's entry point), so the arguments come from /proc.
std::vector<std::string> arguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> args;
    for (std::string a; std::getline(in, a, '\0');) args.push_back(a);
    return args;
}

}  // namespace memory_peak

int main() {
    memory_peak::Options o;
    std::string name;
    const std::vector<std::string> args = memory_peak::arguments();
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--months" && i + 1 < args.size()) o.months = std::atoi(args[++i].c_str());
        else if (a == "--port" && i + 1 < args.size()) o.port = std::atoi(args[++i].c_str());
        else if (a == "--window") o.window = true;
        else if (!a.empty() && a[0] != '-' && name.empty()) name = a;
        else {
            std::fprintf(stderr,
                         "usage: kalvor-memory-peak [menu|single|host|joined] [--months N] [--port P] [--window]\n");
            return 2;
        }
    }
    if (o.months < 1) o.months = 1;
    // As the game's own program: one game, no pictures kept for later games.
    kalvor::ui::BitmapFiles::keepDecodedForLaterGames(false);
    kalvor::ui::SetPackPicturesAfterDrawing(true);
    // Pictures are large blocks made and dropped as windows change: each
    // goes back to the system when dropped (the allocator would otherwise
    // raise this bound after the first one and keep the rest).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return name.empty() ? memory_peak::runAll(o) : memory_peak::runCase(name, o);
}
