// Sound output through SDL2 audio. A SoundOutput belongs to a window and
// holds one ready buffer per entry of its sound library; playing an entry
// starts a voice in the one mixer of the program, which mixes every voice
// into 16-bit stereo at 44,100 Hz with each buffer's volume, pan and
// frequency. Nothing here throws into game code: a bad index, a sound that
// cannot be converted or a machine without a sound device plays nothing.
#pragma once

#include "platform/toolkit_only.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media/sound_library.h"

namespace kalvor::ui {

inline constexpr int kMixRate = 44100;

// One sounding copy of a buffer.
struct Voice {
    std::shared_ptr<const std::vector<float>> samples;  // mono, -1..1
    double pos = 0;   // in source samples
    double step = 1;  // source samples per output frame
    float gainLeft = 1, gainRight = 1;
};

// Gains of a DirectSound-style volume (hundredths of a decibel of
// attenuation, 0 .. -10000) and pan (-10000 left .. 10000 right: the other
// side is attenuated by |pan| hundredths of a decibel).
void PanVolumeGains(int32_t volume, int32_t pan, float& left, float& right);

// Adds the voices into `frames` stereo frames of `out` (interleaved,
// overwritten) and drops the voices that have ended.
void MixVoices(std::vector<Voice>& voices, int16_t* out, int frames);

class AudioMixer {
public:
    // The program's mixer; the device opens on the first sound.
    static AudioMixer& shared();
    ~AudioMixer();
    // False when there is no sound device: then every sound is silent.
    bool open();
    void start(Voice v);
    // Voices sounding now (for tests).
    std::size_t voiceCount();

private:
    static void callback(void* self, uint8_t* stream, int len);
    std::mutex mutex_;
    std::vector<Voice> voices_;
    uint32_t device_ = 0;
    bool tried_ = false;
};

class SoundOutput {
public:
    // One buffer per entry, in library order; an entry that is not 8- or
    // 16-bit PCM gets an empty slot that plays nothing.
    void setLibrary(const media::SoundLibrary& lib) noexcept;
    // Reads the library from a file; on failure the output stays silent and
    // the reason is returned.
    std::string loadLibrary(const std::string& path) noexcept;
    int count() const { return static_cast<int>(buffers_.size()); }

    // Plays entry `index` (0-based) once; any other index plays nothing.
    void play(int index) noexcept;
    void setPan(int index, int32_t pan) noexcept;
    void setVolume(int index, int32_t volume) noexcept;
    void setFrequency(int index, uint32_t samplesPerSec) noexcept;
    // The voice that play(index) would start, or an empty voice.
    Voice voiceFor(int index) const;

    AudioMixer* mixer = &AudioMixer::shared();

private:
    // A buffer keeps the library's own samples (a byte or two each) and
    // hands a voice its float samples when it starts to play.
    struct Buffer {
        std::shared_ptr<const media::SoundEntry> pcm;  // null: plays nothing
        uint32_t frequency = 0;
        int32_t pan = 0, volume = 0;
    };
    bool valid(int index) const { return index >= 0 && index < count() && buffers_[static_cast<std::size_t>(index)].pcm; }
    std::vector<Buffer> buffers_;
};

// Loads `file` of the data folder into `out`; a missing or damaged library
// leaves the output silent and says so once on stderr.
void LoadSoundLibrary(SoundOutput& out, const std::string& folder, const std::string& file);

}  // namespace kalvor::ui
