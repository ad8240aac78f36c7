/*
 * Checks the sound path from numbers to samples: PanVolumeGains turns a volume and a pan into left
 * and right gains, MixVoices adds voices into interleaved 16-bit stereo frames and drops each
 * voice that runs out, and SoundOutput makes a Voice from a library entry and passes it to the
 * AudioMixer it points at. The tests point SoundOutput at an AudioMixer of their own, so that
 * voiceCount shows what was played. They set SDL_AUDIODRIVER to the dummy driver without
 * overwriting a value the environment already holds.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "savegame/ui/backdrop.h"
#include "savegame/ui/options_window.h"
#include "tests/support/test_game.h"

namespace kalvor::ui {
namespace {

TEST(Audio, VolumeAndPanAttenuateLikeTheLibrarysValues) {
    struct Case {
        int32_t volume, pan;
        float left, right;
    };
    // Every -2000 divides a gain by ten, and a pan weakens only the far side. Volume and pan
    // multiply: -2000 with pan 2000 gives 0.1 × 0.1 = 0.01 on the left and 0.1 on the right.
    const Case cases[] = {
        {0, 0, 1, 1},       {-2000, 0, 0.1f, 0.1f}, {0, 10000, 0, 1},          {0, -10000, 1, 0},
        {0, 2000, 0.1f, 1}, {0, -2000, 1, 0.1f},    {-10000, 0, 0, 0},          {-2000, 2000, 0.01f, 0.1f},
        {500, 99999, 0, 1},  // out-of-range values are clamped
    };
    for (const Case& c : cases) {
        float l = -1, r = -1;
        PanVolumeGains(c.volume, c.pan, l, r);
        EXPECT_NEAR(l, c.left, 1e-4) << c.volume << " " << c.pan;
        EXPECT_NEAR(r, c.right, 1e-4) << c.volume << " " << c.pan;
    }
}

TEST(Audio, MixerAddsVoicesWithGainsAndResamplesByFrequency) {
    auto samples = std::make_shared<const std::vector<float>>(100, 0.5f);
    std::vector<Voice> voices;
    voices.push_back({samples, 0, 0.5, 1.0f, 0.0f});  // a 22,050 Hz sound: twice as long
    voices.push_back({samples, 0, 1.0, 0.5f, 0.5f});
    std::vector<int16_t> out(2 * 300);
    MixVoices(voices, out.data(), 150);
    EXPECT_NEAR(out[0], 0.75 * 32767, 2);   // left: 0.5 + 0.25
    EXPECT_NEAR(out[1], 0.25 * 32767, 2);   // right: 0 + 0.25
    EXPECT_NEAR(out[2 * 120], 0.5 * 32767, 2) << "the full-rate voice has ended after 100 frames";
    EXPECT_EQ(voices.size(), 1u);
    // The second call goes on where the half-rate voice stopped, and it ends 50 frames in. Frame
    // 100 reads 0 although the first call left 0.5 there, so the mixer writes silence over frames
    // it has no voice for.
    MixVoices(voices, out.data(), 150);
    EXPECT_TRUE(voices.empty()) << "the half-rate voice ends after 200 frames";
    EXPECT_EQ(out[2 * 100], 0);
}

media::SoundLibrary threeSounds() {
    media::SoundLibrary lib;
    for (int i = 0; i < 3; ++i) {
        media::SoundEntry e;
        e.data.assign(200, static_cast<uint8_t>(0x80 + 40 * i));
        lib.entries.push_back(e);
    }
    lib.entries[1].format.bitsPerSample = 12;  // not a format we can play
    lib.entries[2].pan = 10000;
    return lib;
}

TEST(Audio, BadIndexesAndUnplayableEntriesPlayNothing) {
    SoundOutput out;
    AudioMixer quiet;  // a mixer of its own, so that the voices can be counted
    out.mixer = &quiet;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    out.setLibrary(threeSounds());
    EXPECT_EQ(out.count(), 3);
    // -1 and 1000 lie outside the library, 3 is one past the last entry, and 1 is the 12-bit
    // entry; none of them gives a voice or reaches the mixer.
    for (int bad : {-1, 1, 3, 1000}) {
        out.play(bad);
        EXPECT_FALSE(out.voiceFor(bad).samples);
    }
    EXPECT_EQ(quiet.voiceCount(), 0u);

    const Voice v = out.voiceFor(2);
    ASSERT_TRUE(v.samples);
    EXPECT_NEAR(v.step, 0.5, 1e-9) << "22,050 Hz on a 44,100 Hz mixer";
    EXPECT_NEAR(v.gainLeft, 0.0f, 1e-6);
    EXPECT_NEAR(v.gainRight, 1.0f, 1e-6);
    // After setFrequency the step is the entry's rate over the mixer's 44,100 Hz, so 1. Volume
    // -2000 at pan 0 gives 0.1 on both sides, as in the first test.
    out.setFrequency(2, 44100);
    out.setVolume(2, -2000);
    out.setPan(2, 0);
    const Voice w = out.voiceFor(2);
    EXPECT_NEAR(w.step, 1.0, 1e-9);
    EXPECT_NEAR(w.gainLeft, 0.1f, 1e-4);
    EXPECT_NEAR(w.gainRight, 0.1f, 1e-4);

    // Without a device (or without a mixer) a sound is silence, never a fault.
    out.mixer = nullptr;
    out.play(0);
    SoundOutput none;
    none.play(0);
    EXPECT_NE(none.loadLibrary("/nonexistent/sounds.sl10"), "");
    none.play(0);
}

// The rules' sound notices reach the two libraries' outputs.
TEST(Audio, GamePlaysTheRulesSoundsThroughBothLibraries) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    kalvor::testing::TestGame t;
    AudioMixer quiet;
    t.g().w.optionen->GMLAudio1.mixer = &quiet;
    t.g().w.hintergrund->GMLAudio2.mixer = &quiet;
    EXPECT_EQ(t.g().w.optionen->GMLAudio1.count(), 34);
    EXPECT_EQ(t.g().w.hintergrund->GMLAudio2.count(), 32);
    if (!quiet.open()) GTEST_SKIP() << "no audio driver at all";
    t.sim().playSound(1, 33);
    t.sim().playSound(2, 31);
    t.sim().playSound(2, 32);   // beyond library 2
    t.sim().playSound(3, 0);    // no such library
    t.sim().playSound(1, -1);
    t.sim().flushNotices();
    EXPECT_EQ(quiet.voiceCount(), 2u);
}

}  // namespace
}  // namespace kalvor::ui
