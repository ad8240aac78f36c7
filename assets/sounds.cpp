/*
 * Synthesises the game's two sound libraries from tables. Each SoundDef gives a name, a Kind, a
 * pitch factor and a count. render lays that kind's primitives (struck tones, brass notes,
 * filtered noise, and the drums, hooves, clashes and creaks built from them) into a mono float
 * Track at 22050 Hz, and toPcm8 normalises it to 8-bit unsigned samples. makeSoundLibrary collects
 * one entry per table row, seeding the noise from library and row so repeated runs give the same
 * bytes, and writeSoundLibraries stores both libraries as files in one directory.
 */
#include "assets/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>
#include <numbers>

namespace kalvor::art {

namespace {

constexpr int kRate = 22050;

// A mono float track, -1..1 at full scale.
struct Track {
    std::vector<float> s;
    // The length truncates seconds * kRate, so Track(0.2) holds 4410 samples; add drops any index
    // past the end, so a primitive may run over the track's end and is cut off there.
    explicit Track(double seconds) : s(static_cast<std::size_t>(seconds * kRate), 0.0f) {}
    void add(std::size_t i, double v) {
        if (i < s.size()) s[i] += static_cast<float>(v);
    }
};

// A small deterministic noise source, so the files are the same on every build.
struct Noise {
    uint32_t x;
    explicit Noise(uint32_t seed) : x(seed * 2654435761u + 1) {}
    // Xorshift step with shifts 13, 17 and 5; the low 16 bits are scaled so 0 gives -1 and 65535
    // gives +1.
    double next() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return (x & 0xFFFF) / 32767.5 - 1.0;
    }
};

// A struck tone: a few partials with an exponential decay.
void strike(Track& t, double at, double freq, double len, double amp, std::initializer_list<double> partials,
            double decay) {
    // Partial p sounds at freq * p with weight 1/k, k counting 1, 2, 3 in list order; the tone
    // fades in over 2.5 ms (tt * 400 reaches 1 at 0.0025 s) and decay sets how fast it dies away.
    const std::size_t a = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(len * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        const double tt = double(i) / kRate;
        double v = 0;
        double k = 1;
        for (double p : partials) {
            v += std::sin(2 * std::numbers::pi * freq * p * tt) / k;
            k += 1;
        }
        t.add(a + i, amp * v * std::exp(-decay * tt) * std::min(1.0, tt * 400));
    }
}

// A brass-like note: harmonics with a soft attack and release.
void note(Track& t, double at, double freq, double len, double amp, double glide = 0) {
    const std::size_t a = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(len * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double tt = double(i) / kRate;
        // Frequency slides linearly from freq to freq * (1 + glide) over the note and is summed
        // into phase, so the slide has no jumps. Six harmonics fall off as 1/(1.2h), and the
        // envelope rises over 1/30 s and falls over the last 1/20 s.
        const double f = freq * (1 + glide * tt / len);
        phase += 2 * std::numbers::pi * f / kRate;
        double v = 0;
        for (int h = 1; h <= 6; ++h) v += std::sin(phase * h) / (h * 1.2);
        const double env = std::min({1.0, tt * 30, (len - tt) * 20});
        t.add(a + i, amp * v * env);
    }
}

// A burst of noise, low-passed by `smooth` (0 bright .. 0.99 dull).
void burst(Track& t, Noise& rnd, double at, double len, double amp, double smooth, double decay) {
    const std::size_t a = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(len * kRate);
    double y = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double tt = double(i) / kRate;
        // One-pole low-pass: the closer smooth is to 1, the slower y follows the noise, so the
        // sound is duller and also quieter; the attack takes 1/300 s.
        y = smooth * y + (1 - smooth) * rnd.next();
        t.add(a + i, amp * y * std::exp(-decay * tt) * std::min(1.0, tt * 300));
    }
}

// A drum beat: a falling low tone with a thud of noise.
void drum(Track& t, Noise& rnd, double at, double pitch, double amp) {
    const std::size_t a = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(0.25 * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double tt = double(i) / kRate;
        // The tone falls from 150 * pitch Hz towards 90 * pitch as the e^(-30 t) term dies, while
        // the level fades by e^(-14 t) over the 0.25 s beat; a 60 ms noise thud is added on top.
        phase += 2 * std::numbers::pi * pitch * (90 + 60 * std::exp(-tt * 30)) / kRate;
        t.add(a + i, amp * std::sin(phase) * std::exp(-tt * 14));
    }
    burst(t, rnd, at, 0.06, amp * 0.5, 0.6, 50);
}

// A hoof beat: a short dull knock.
void hoof(Track& t, Noise& rnd, double at, double pitch, double amp) {
    // Two inharmonic partials at 300 * pitch and 1.7 times that, 50 ms long, under a dull 40 ms
    // noise knock.
    strike(t, at, 300 * pitch, 0.05, amp * 0.6, {1, 1.7}, 90);
    burst(t, rnd, at, 0.04, amp * 0.6, 0.8, 80);
}

// Metal on metal.
void clash(Track& t, Noise& rnd, double at, double pitch, double amp) {
    // A bright, quickly damped noise hit with a ringing inharmonic tone at 1800 * pitch.
    burst(t, rnd, at, 0.08, amp * 0.7, 0.1, 40);
    strike(t, at, 1800 * pitch, 0.35, amp * 0.5, {1, 1.48, 2.31, 3.07}, 12);
}

// A wooden creak: a rough, wavering low tone.
void creak(Track& t, Noise& rnd, double at, double pitch, double len, double amp) {
    const std::size_t a = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(len * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double tt = double(i) / kRate;
        // The frequency wavers by ±25 * pitch around 70 * pitch; the wrapped phase gives a
        // sawtooth from -1 to 1, mixed with 20% noise for roughness.
        phase += 2 * std::numbers::pi * pitch * (70 + 25 * std::sin(tt * 9)) / kRate;
        const double saw = std::fmod(phase / (2 * std::numbers::pi), 1.0) * 2 - 1;
        const double env = std::min({1.0, tt * 20, (len - tt) * 10});
        t.add(a + i, amp * (saw * 0.8 + 0.2 * rnd.next()) * env);
    }
}

// The waves: slow swelling low noise.
void waves(Track& t, Noise& rnd, double at, double len, double amp) {
    const std::size_t a = static_cast<std::size_t>(at * kRate);
    const std::size_t n = static_cast<std::size_t>(len * kRate);
    double y = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double tt = double(i) / kRate;
        // Noise smoothed with 0.95 retention, raised threefold, under a raised-cosine swell that
        // is silent at the start and end and full at mid-length.
        y = 0.95 * y + 0.05 * rnd.next();
        const double swell = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * tt / len);
        t.add(a + i, amp * 3 * y * swell);
    }
}

// Crackling fire: a low roar with random sharp clicks.
void fire(Track& t, Noise& rnd, double len, double amp) {
    burst(t, rnd, 0, len, amp * 0.8, 0.97, 0.5);
    // (rnd.next() + 1) / 2 maps the noise to 0..1, so clicks come 0.02 to 0.10 s apart, and none
    // starts in the last 0.05 s.
    for (double at = 0.02; at < len - 0.05; at += 0.02 + 0.08 * (rnd.next() + 1) / 2)
        burst(t, rnd, at, 0.015, amp * 0.6, 0.2, 200);
}

// Murmuring, discontented voices.
void grumble(Track& t, Noise& rnd, double pitch, double len, double amp) {
    // Writes from sample 0 of the track, with no start time; the hum sits near 130 * pitch Hz with
    // a slightly sharp second harmonic, and the level throbs between 0.2 and 1.0 of the ramped
    // envelope.
    const std::size_t n = static_cast<std::size_t>(len * kRate);
    double y = 0, phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double tt = double(i) / kRate;
        y = 0.9 * y + 0.1 * rnd.next();
        phase += 2 * std::numbers::pi * pitch * (130 + 20 * std::sin(tt * 5)) / kRate;
        const double voice = std::sin(phase) * 0.5 + std::sin(phase * 2.01) * 0.25;
        const double env = std::min({1.0, tt * 8, (len - tt) * 8}) * (0.6 + 0.4 * std::sin(tt * 13));
        t.add(i, amp * (voice * 0.5 + y * 2) * env);
    }
}

enum class Kind {
    March,       // enemy foot soldiers approach: drum beats
    Gallop,      // enemy riders approach: hoof beats
    Engines,     // enemy siege engines approach: creaking wood
    Bell,        // alarm bells
    Melee,       // foot battle: clashing blades
    Charge,      // mounted battle: gallop into clashing blades
    Siege,       // engines at work: creak and a heavy thump
    Naval,       // sea battle: waves and clashing blades
    Defeat,      // a falling horn call
    Collapse,    // walls falling: a long rumble
    Attack,      // the call to attack: repeated horn notes
    Fanfare,     // victory: a rising fanfare
    Grumble,     // soldiers' discontent over their pay
    Fire,        // burning fields or houses
    Pillage,     // fire and blades
    Muster,      // troops ready: a short call over drums or hooves
    Launch,      // ships ready: waves and a bell
};

// One row of a library table; render reads count as both the number of events and a factor of the
// track length, and Muster reads 0 as drums and any other count as hooves.
struct SoundDef {
    const char* name;
    Kind kind;
    double pitch;
    int count;  // beats, strikes or length steps
};

// Library 1: the alarms by enemy size and kind, battles begun, own
// capitals and fortresses under siege, own armies beaten.
constexpr SoundDef kLibrary1[kSoundLibrary1Count] = {
    {"footalarm1", Kind::March, 1.0, 3},   {"horsealarm1", Kind::Gallop, 1.0, 2}, {"siegealarm1", Kind::Engines, 1.0, 1},
    {"footalarm2", Kind::March, 1.1, 4},   {"horsealarm2", Kind::Gallop, 1.1, 3}, {"siegealarm2", Kind::Engines, 1.2, 2},
    {"footalarm3", Kind::March, 0.9, 5},   {"horsealarm3", Kind::Gallop, 0.9, 4}, {"footalarm4", Kind::March, 1.2, 6},
    {"horsealarm4", Kind::Gallop, 1.2, 5}, {"footalarm5", Kind::March, 0.8, 6},   {"horsealarm5", Kind::Gallop, 0.8, 6},
    {"footalarm6", Kind::March, 1.3, 7},   {"footalarm7", Kind::March, 0.7, 8},   {"alarmbell", Kind::Bell, 1.0, 3},
    {"smallband", Kind::March, 1.5, 2},    {"greathost", Kind::March, 0.6, 10},   {"footbattl1", Kind::Melee, 1.0, 3},
    {"footbattl2", Kind::Melee, 1.2, 4},   {"horsebattl1", Kind::Charge, 1.0, 2}, {"horsebattl2", Kind::Charge, 1.2, 3},
    {"siegebattle", Kind::Siege, 1.0, 2},  {"seabattle1", Kind::Naval, 1.0, 2},   {"seabattle2", Kind::Naval, 1.2, 3},
    {"capsiege", Kind::Bell, 0.8, 5},      {"portsiege", Kind::Bell, 1.3, 4},     {"holdsiege", Kind::Bell, 1.1, 4},
    {"castlsiege", Kind::Bell, 0.9, 4},    {"footlost", Kind::Defeat, 1.0, 3},    {"archerlost", Kind::Defeat, 1.1, 3},
    {"horselost", Kind::Defeat, 0.9, 3},   {"riderlost", Kind::Defeat, 1.2, 3},   {"siegelost", Kind::Defeat, 0.8, 3},
    {"shiplost", Kind::Defeat, 0.7, 4},
};

// Library 2: own capital and fortresses lost, taken, damaged; attacks
// begun and won; arrears; pillage; recruitment finished.
constexpr SoundDef kLibrary2[kSoundLibrary2Count] = {
    {"capitallost", Kind::Defeat, 0.6, 5}, {"portlost", Kind::Defeat, 1.3, 3},    {"holdlost", Kind::Defeat, 1.1, 3},
    {"castlelost", Kind::Defeat, 0.95, 3}, {"portruined", Kind::Collapse, 1.2, 3}, {"holdruined", Kind::Collapse, 1.0, 3},
    {"castruined", Kind::Collapse, 0.8, 4}, {"capattack", Kind::Attack, 0.8, 4},  {"portattack", Kind::Attack, 1.3, 3},
    {"holdattack", Kind::Attack, 1.1, 3},  {"castattack", Kind::Attack, 1.0, 3},  {"footbeaten", Kind::Fanfare, 1.0, 3},
    {"horsbeaten", Kind::Fanfare, 1.1, 3}, {"siegbeaten", Kind::Fanfare, 0.9, 3}, {"shipbeaten", Kind::Fanfare, 1.2, 3},
    {"capitalwon", Kind::Fanfare, 0.8, 4}, {"portwon", Kind::Fanfare, 1.3, 3},    {"holdwon", Kind::Fanfare, 1.15, 3},
    {"castlewon", Kind::Fanfare, 1.05, 3}, {"portdamage", Kind::Collapse, 1.4, 1}, {"holddamage", Kind::Collapse, 1.2, 1},
    {"castdamage", Kind::Collapse, 1.0, 1}, {"arrears1", Kind::Grumble, 1.0, 2},  {"arrears2", Kind::Grumble, 0.8, 3},
    {"farmburnt", Kind::Fire, 1.0, 2},     {"townburnt", Kind::Fire, 0.8, 3},     {"pillage1", Kind::Pillage, 1.0, 2},
    {"pillage2", Kind::Pillage, 1.2, 3},   {"footready", Kind::Muster, 1.0, 0},   {"horseready", Kind::Muster, 1.2, 1},
    {"siegeready", Kind::Engines, 0.9, 1}, {"shipsready", Kind::Launch, 1.0, 2},
};

// Each case sizes its track first and then places events at fixed spacing; all noise for one sound
// comes from a single generator, so the order of the calls below decides every sample.
Track render(const SoundDef& d, uint32_t seed) {
    Noise rnd(seed);
    const double p = d.pitch;
    const int c = d.count;
    switch (d.kind) {
        case Kind::March: {
            // Beats come every 0.22 s, alternately 0.8 and 0.6 loud; with count 3 the track is
            // 0.86 s and the last beat ends at 0.69 s.
            Track t(0.2 + 0.22 * c);
            for (int i = 0; i < c; ++i) drum(t, rnd, 0.22 * i, p, i % 2 ? 0.6 : 0.8);
            return t;
        }
        case Kind::Gallop: {
            Track t(0.15 + 0.3 * c);
            for (int i = 0; i < c; ++i)
                for (double off : {0.0, 0.07, 0.14}) hoof(t, rnd, 0.3 * i + off, p, 0.8);
            return t;
        }
        case Kind::Engines: {
            Track t(0.5 + 0.45 * c);
            for (int i = 0; i < c; ++i) creak(t, rnd, 0.45 * i, p, 0.4, 0.5);
            // After the creaks, one low drum at 0.6 of the pitch lands as the engine's thump.
            drum(t, rnd, 0.45 * c, 0.6 * p, 0.7);
            return t;
        }
        case Kind::Bell: {
            Track t(0.6 + 0.3 * c);
            for (int i = 0; i < c; ++i) strike(t, 0.3 * i, 620 * p, 0.6, 0.35, {1, 2.0, 2.76, 5.4}, 6);
            return t;
        }
        case Kind::Melee: {
            Track t(0.4 + 0.18 * c);
            for (int i = 0; i < c; ++i) clash(t, rnd, 0.18 * i, p * (1 + 0.07 * (i % 3)), 0.7);
            return t;
        }
        case Kind::Charge: {
            // The length is 0.5 + 0.5 * count: hooves fill the first 0.3 * count seconds and the
            // clashes follow every 0.2 s from there.
            Track t(0.5 + 0.3 * c + 0.2 * c);
            for (int i = 0; i < c; ++i)
                for (double off : {0.0, 0.07, 0.14}) hoof(t, rnd, 0.3 * i + off, p, 0.7);
            for (int i = 0; i < c; ++i) clash(t, rnd, 0.3 * c + 0.2 * i, p, 0.7);
            return t;
        }
        case Kind::Siege: {
            Track t(0.4 + 0.55 * c);
            for (int i = 0; i < c; ++i) {
                creak(t, rnd, 0.55 * i, p, 0.3, 0.4);
                // Each creak is followed 0.3 s later by a dull, heavily smoothed noise burst.
                burst(t, rnd, 0.55 * i + 0.3, 0.25, 0.9, 0.9, 10);
            }
            return t;
        }
        case Kind::Naval: {
            Track t(0.5 + 0.25 * c);
            // The waves span the whole track, while clashes begin at 0.15 s and come every 0.25 s.
            waves(t, rnd, 0, 0.5 + 0.25 * c, 0.6);
            for (int i = 0; i < c; ++i) clash(t, rnd, 0.15 + 0.25 * i, p, 0.5);
            return t;
        }
        case Kind::Defeat: {
            Track t(0.3 + 0.3 * c);
            const double base = 330 * p;
            // Each note is 0.84 times the one before; for count 3 and pitch 1 they are 330, 277.2
            // and about 232.8 Hz, and only the last lasts 0.3 s and glides 10% down.
            for (int i = 0; i < c; ++i) note(t, 0.3 * i, base * std::pow(0.84, i), i + 1 == c ? 0.3 : 0.28, 0.18,
                                             i + 1 == c ? -0.1 : 0);
            return t;
        }
        case Kind::Collapse: {
            Track t(0.3 + 0.3 * c);
            // A higher pitch gives less smoothing and so a brighter rumble (pitch 1.2 gives
            // 0.983); the decay 2.5 / count makes longer collapses fade more slowly, and every
            // Collapse row has a count of at least 1, which this division needs. Then 2 * count
            // short clatters follow 0.12 s apart.
            burst(t, rnd, 0, 0.3 + 0.3 * c, 0.9, 0.985 - 0.01 * (p - 1), 2.5 / c);
            for (int i = 0; i < 2 * c; ++i) burst(t, rnd, 0.12 * i, 0.05, 0.4, 0.5, 40);
            return t;
        }
        case Kind::Attack: {
            Track t(0.2 + 0.18 * c + 0.35);
            // count short calls at 392 * pitch, then one longer note at 523 * pitch.
            for (int i = 0; i < c; ++i) note(t, 0.18 * i, 392 * p, 0.14, 0.18);
            note(t, 0.18 * c, 523 * p, 0.35, 0.18);
            return t;
        }
        case Kind::Fanfare: {
            Track t(0.2 + 0.16 * c + 0.45);
            const double steps[] = {1.0, 1.26, 1.5, 2.0, 2.52};
            // The steps cycle through five ratios, repeating after five notes, and the closing
            // note is an octave above the first.
            for (int i = 0; i < c; ++i) note(t, 0.16 * i, 392 * p * steps[i % 5], 0.14, 0.18);
            note(t, 0.16 * c, 392 * p * 2, 0.45, 0.2);
            return t;
        }
        case Kind::Grumble: {
            Track t(0.4 * c + 0.3);
            grumble(t, rnd, p, 0.4 * c + 0.3, 0.5);
            return t;
        }
        case Kind::Fire: {
            Track t(0.4 * c + 0.2);
            fire(t, rnd, 0.4 * c + 0.2, 0.5);
            return t;
        }
        case Kind::Pillage: {
            Track t(0.4 * c + 0.3);
            fire(t, rnd, 0.4 * c + 0.3, 0.4);
            for (int i = 0; i < c; ++i) clash(t, rnd, 0.1 + 0.35 * i, p, 0.45);
            return t;
        }
        case Kind::Muster: {
            Track t(0.9);
            // count 0 gives two drums; any other count gives two strides of hooves at a fixed
            // pitch, and both end with a two-note call at 440 and 587 times the pitch.
            if (c == 0) {
                drum(t, rnd, 0, 1.0, 0.5);
                drum(t, rnd, 0.2, 1.0, 0.5);
            } else {
                for (double off : {0.0, 0.07, 0.14, 0.3, 0.37, 0.44}) hoof(t, rnd, off, 1.0, 0.6);
            }
            note(t, 0.1, 440 * p, 0.15, 0.15);
            note(t, 0.3, 587 * p, 0.4, 0.15);
            return t;
        }
        case Kind::Launch: {
            Track t(1.0);
            waves(t, rnd, 0, 1.0, 0.6);
            strike(t, 0.1, 880 * p, 0.8, 0.25, {1, 2.76}, 5);
            return t;
        }
    }
    // Reached only for a Kind value outside the cases above: a short silent track.
    return Track(0.1);
}

// 8-bit unsigned samples, 0x80 the zero line; the loudest point of every
// sound reaches the same level.
std::vector<uint8_t> toPcm8(const Track& t) {
    // The small floor keeps a silent track from dividing by zero; the loudest sample then maps to
    // 128 ± 108 (0.85 * 127 rounded), so with a peak of 2.0 the gain is 0.425 and a sample of 2.0
    // becomes 236.
    float peak = 1e-6f;
    for (float v : t.s) peak = std::max(peak, std::fabs(v));
    const double gain = 0.85 / peak;
    std::vector<uint8_t> out(t.s.size());
    for (std::size_t i = 0; i < t.s.size(); ++i)
        out[i] = static_cast<uint8_t>(std::clamp(128 + std::lround(t.s[i] * gain * 127), 0L, 255L));
    return out;
}

}  // namespace

media::SoundLibrary makeSoundLibrary(int library) {
    media::SoundLibrary lib;
    // Any library number other than 1 selects library 2.
    const SoundDef* defs = library == 1 ? kLibrary1 : kLibrary2;
    const int n = library == 1 ? kSoundLibrary1Count : kSoundLibrary2Count;
    for (int i = 0; i < n; ++i) {
        media::SoundEntry e;
        e.setName(defs[i].name);
        // The seed is library * 100 + row, so row 5 of library 1 uses 105; reordering a table
        // changes both the entry order and the noise of the moved sounds.
        e.data = toPcm8(render(defs[i], static_cast<uint32_t>(library * 100 + i)));
        lib.entries.push_back(std::move(e));
    }
    return lib;
}

bool writeSoundLibraries(const std::string& dir, std::string* error) {
    std::error_code ec;
    // A failure to create the directory is held in ec and shows up as the failed write below.
    std::filesystem::create_directories(dir, ec);
    for (int lib : {1, 2}) {
        const std::string path = (std::filesystem::path(dir) / (lib == 1 ? kSoundLibrary1File : kSoundLibrary2File)).string();
        const std::vector<uint8_t> bytes = media::WriteSoundLibrary(makeSoundLibrary(lib));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The stream state after the write covers both a failed open and a failed write; library 1
        // may already be on disk when library 2 fails, and error is filled only when given.
        if (!out) {
            if (error) *error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

}  // namespace kalvor::art
