/*
 * Turns sound library entries into voices and mixes them on SDL's audio thread. SoundOutput keeps
 * each entry's PCM with its own frequency, pan and volume; play converts the entry to mono floats,
 * derives a step and stereo gains, and hands the voice to the shared AudioMixer. The mixer opens
 * the SDL device on the first start, and its callback mixes the voices under the same mutex that
 * start takes, dropping each voice once it has run past its last sample. A library that cannot be
 * loaded, a device that cannot open or a sound that cannot start ends in silence rather than an
 * exception.
 */
#include "platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kalvor::ui {

namespace {
// Bounds the per-frame mixing work of the callback: start never lets voices_ grow past this count.
constexpr std::size_t kMaxVoices = 32;

// Linear gain of 10^(a/2000): -600 gives about 0.50 and -2000 gives 0.1. Positive values clamp to
// 0 (gain 1), and -10000 or below is exact silence rather than 10^-5.
float attenuation(int32_t hundredthsDb) {
    const int32_t a = std::clamp<int32_t>(hundredthsDb, -10000, 0);
    return a <= -10000 ? 0.0f : static_cast<float>(std::pow(10.0, a / 2000.0));
}

// Whether a PCM entry is in a format we can read and holds a sample.
bool playable(const media::SoundEntry& e) {
    const media::WaveFormat& f = e.format;
    // Only uncompressed PCM (format tag 1), mono or stereo, 8 or 16 bits and a plausible rate
    // pass; a 16-bit stereo entry of 3 bytes holds no whole 4-byte frame and is refused.
    if (f.formatTag != 1 || f.channels < 1 || f.channels > 2) return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
    if (f.samplesPerSec < 1000 || f.samplesPerSec > 192000) return false;
    const std::size_t bytesPerFrame = static_cast<std::size_t>(f.channels) * (f.bitsPerSample / 8);
    return e.data.size() / bytesPerFrame > 0;
}

// Mono float samples of a PCM entry, or nothing when the format is not one
// we can read.
std::shared_ptr<const std::vector<float>> convert(const media::SoundEntry& e) {
    if (!playable(e)) return nullptr;
    const media::WaveFormat& f = e.format;
    const std::size_t bytesPerFrame = static_cast<std::size_t>(f.channels) * (f.bitsPerSample / 8);
    // Integer division drops a trailing partial frame.
    const std::size_t frames = e.data.size() / bytesPerFrame;
    auto out = std::make_shared<std::vector<float>>(frames);
    const uint8_t* p = e.data.data();
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < f.channels; ++c) {
            if (f.bitsPerSample == 8) {
                // 8-bit samples are unsigned around 128: byte 0 gives -1.0 and 255 about 0.99;
                // channels are averaged into one mono value.
                sum += (static_cast<int>(*p) - 128) / 128.0f;
                p += 1;
            } else {
                // 16-bit samples are signed little-endian, assembled byte by byte so the host byte
                // order does not matter.
                sum += static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0f;
                p += 2;
            }
        }
        (*out)[i] = sum / static_cast<float>(f.channels);
    }
    return out;
}
}  // namespace

void PanVolumeGains(int32_t volume, int32_t pan, float& left, float& right) {
    const float v = attenuation(volume);
    const int32_t p = std::clamp<int32_t>(pan, -10000, 10000);
    left = v * (p > 0 ? attenuation(-p) : 1.0f);
    right = v * (p < 0 ? attenuation(p) : 1.0f);
}

// Each output frame sums every live voice; a voice advances by its step per frame, so a buffer at
// 22,050 Hz (step 0.5) spends two output frames on each source sample.
void MixVoices(std::vector<Voice>& voices, int16_t* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        float l = 0, r = 0;
        for (Voice& v : voices) {
            const std::vector<float>& s = *v.samples;
            // A voice that ran out earlier in this buffer adds nothing but stays until the sweep
            // at the end.
            const std::size_t k = static_cast<std::size_t>(v.pos);
            if (k >= s.size()) continue;
            // Linear interpolation between source samples.
            const float frac = static_cast<float>(v.pos - static_cast<double>(k));
            // pos 2.25 blends 0.75 of sample 2 with 0.25 of sample 3; past the last sample the
            // next value counts as 0.
            const float next = k + 1 < s.size() ? s[k + 1] : 0.0f;
            const float x = s[k] + (next - s[k]) * frac;
            l += x * v.gainLeft;
            r += x * v.gainRight;
            v.pos += v.step;
        }
        // The sum of several voices can exceed full scale, so it is clamped to -1..1 before
        // scaling, keeping the result in range of int16_t.
        out[2 * i] = static_cast<int16_t>(std::clamp(l, -1.0f, 1.0f) * 32767);
        out[2 * i + 1] = static_cast<int16_t>(std::clamp(r, -1.0f, 1.0f) * 32767);
    }
    // Ended voices are removed once per call, after every frame is written, with the same end test
    // as the skip above.
    std::erase_if(voices, [](const Voice& v) { return static_cast<std::size_t>(v.pos) >= v.samples->size(); });
}

// A function-local static, built on first use and destroyed at program exit.
AudioMixer& AudioMixer::shared() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::~AudioMixer() {
    // After the toolkit has shut SDL down the device is gone already.
    if (device_ && SDL_WasInit(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(device_);
}

namespace {
// Whether this machine can have a sound output at all: a sound card, a
// sound server, or a driver the user names. Asking ALSA on a machine with
// no card fills the terminal with its errors, so such a machine is silent
// without asking.
bool soundOutputPossible() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec))
            return true;
    }
    return false;
}
}  // namespace

bool AudioMixer::open() {
    // Only the first call tries to open; later calls report that outcome, so a machine without
    // sound is not probed on every play.
    if (tried_) return device_ != 0;
    tried_ = true;
    // No sound system or no device: the game plays on in silence.
    if (!soundOutputPossible()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioMixer::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no allowed changes, SDL converts to the requested 16-bit stereo at kMixRate, so the
    // callback can rely on that format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) return false;
    // Devices open paused; passing 0 starts the callback.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// Runs on SDL's audio thread; the lock keeps start and voiceCount off voices_ mid-mix. len counts
// bytes and a 16-bit stereo frame takes 4, so 4096 bytes mix 1024 frames.
void AudioMixer::callback(void* self, uint8_t* stream, int len) {
    auto* m = static_cast<AudioMixer*>(self);
    std::lock_guard lock(m->mutex_);
    MixVoices(m->voices_, reinterpret_cast<int16_t*>(stream), len / 4);
}

void AudioMixer::start(Voice v) {
    // An empty voice (bad index or an unconvertible entry) is dropped before the device is
    // touched.
    if (!v.samples || !open()) return;
    std::lock_guard lock(mutex_);
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest gives way
    voices_.push_back(std::move(v));
}

std::size_t AudioMixer::voiceCount() {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

// Unplayable entries keep their slot with a null pcm so indices still follow library order; if a
// copy throws, the output is left with no buffers.
void SoundOutput::setLibrary(const media::SoundLibrary& lib) noexcept {
    try {
        buffers_.clear();
        buffers_.reserve(lib.entries.size());
        for (const media::SoundEntry& e : lib.entries)
            buffers_.push_back({playable(e) ? std::make_shared<const media::SoundEntry>(e) : nullptr,
                                e.format.samplesPerSec, e.pan, e.volume});
    } catch (...) {
        buffers_.clear();
    }
}

std::string SoundOutput::loadLibrary(const std::string& path) noexcept {
    try {
        media::SoundLibrary lib;
        const media::SoundReadResult r = media::LoadSoundLibraryFile(path, lib);
        // The library is applied even when reading failed, replacing the old buffers; only the
        // returned text tells failure apart.
        setLibrary(lib);
        return r ? std::string() : r.error;
    } catch (...) {
        buffers_.clear();
        return "the sound library cannot be read";
    }
}

Voice SoundOutput::voiceFor(int index) const {
    Voice v;
    if (!valid(index)) return v;
    const Buffer& b = buffers_[static_cast<std::size_t>(index)];
    // Conversion happens on every play, so buffers keep the compact integer samples, and a voice
    // already sounding keeps the step and gains it started with.
    v.samples = convert(*b.pcm);
    // Step is source rate over mix rate: 11,025 Hz gives 0.25, so each source sample lasts four
    // output frames.
    v.step = static_cast<double>(b.frequency) / kMixRate;
    PanVolumeGains(b.volume, b.pan, v.gainLeft, v.gainRight);
    return v;
}

void SoundOutput::play(int index) noexcept {
    try {
        // A null mixer makes play do nothing.
        if (!valid(index) || !mixer) return;
        mixer->start(voiceFor(index));
    } catch (...) {
        // A sound that cannot start is not worth stopping the game for.
    }
}

void SoundOutput::setPan(int index, int32_t pan) noexcept {
    // The setters clamp to the ranges PanVolumeGains and the step expect; an invalid or empty slot
    // ignores them.
    if (valid(index)) buffers_[static_cast<std::size_t>(index)].pan = std::clamp<int32_t>(pan, -10000, 10000);
}
void SoundOutput::setVolume(int index, int32_t volume) noexcept {
    if (valid(index)) buffers_[static_cast<std::size_t>(index)].volume = std::clamp<int32_t>(volume, -10000, 0);
}
void SoundOutput::setFrequency(int index, uint32_t samplesPerSec) noexcept {
    if (valid(index)) buffers_[static_cast<std::size_t>(index)].frequency = std::clamp<uint32_t>(samplesPerSec, 100, 200000);
}

void LoadSoundLibrary(SoundOutput& out, const std::string& folder, const std::string& file) {
    // The folder and file are joined with "/"; a failure is reported with the file name only.
    const std::string error = out.loadLibrary(folder + "/" + file);
    if (!error.empty()) std::fprintf(stderr, "kalvor: %s: %s; the game plays without these sounds\n", file.c_str(), error.c_str());
}

}  // namespace kalvor::ui
