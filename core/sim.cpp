#include "core/sim.h"

#include "state/state_schema.h"

#include <chrono>


namespace kalvor {

Sim::Sim(std::optional<uint64_t> seed) : state_(std::make_unique<GameState>()), clock_(*this) {
    if (seed)
        reseed(*seed);
    else
        seedFromClock();
    fixedSeed_ = seed.has_value();
    AddGameClockRows(clock_);
    // The schema's list of fields is made once per process from a scratch
    // state of its own: made now, while little else is in memory, that
    // scratch state does not add to the program's peak later.
    schema::StateFields();
}

Sim::~Sim() = default;

int Sim::Random(int n) { return rng::draw(state_->RandomGeneratorState, n); }

void Sim::reseed(uint64_t seed) { rng::reseed(state_->RandomGeneratorState, seed); }

void Sim::seedFromClock() {
    if (fixedSeed_) return;
    reseed(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

bool Sim::shown(WindowId w) const {
    const int i = windowIndex(w);
    return isWindow(i) && state_->WindowVisible[i] != 0;
}

void Sim::show(WindowId w) {
    const int i = windowIndex(w);
    if (!isWindow(i)) return;
    state_->WindowVisible[i] = 1;
    notify({NoticeKind::Show, w});
}

void Sim::hide(WindowId w) {
    const int i = windowIndex(w);
    if (!isWindow(i)) return;
    state_->WindowVisible[i] = 0;
    notify({NoticeKind::Hide, w});
}

void Sim::bringToFront(WindowId w) { notify({NoticeKind::BringToFront, w}); }

void Sim::refresh(WindowId w) { notify({NoticeKind::Refresh, w}); }

void Sim::playSound(int library, int index) { notify({NoticeKind::Sound, WindowId::None, library, index}); }

void Sim::notify(const Notice& n) {
    if (!presenter_ && !keepNotices) return;
    notices_.push_back(n);
    if (presenter_) flushNotices();
}

void Sim::setPresenter(std::function<void(const Notice&)> presenter) {
    presenter_ = std::move(presenter);
    flushNotices();
}

std::vector<Notice> Sim::takeNotices() {
    std::vector<Notice> out;
    out.swap(notices_);
    return out;
}

void Sim::flushNotices() {
    // A presenter that makes the rules push more notices gets them after
    // the one in hand, still in order.
    if (!presenter_ || flushing_) return;
    flushing_ = true;
    for (size_t i = 0; i < notices_.size(); ++i) {
        const Notice n = notices_[i];
        presenter_(n);
    }
    notices_.clear();
    flushing_ = false;
}

}  // namespace kalvor
