#include "runtime/mixdown.hpp"

#include "runtime/assets.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rt {

namespace {
constexpr double kLookSeconds = 0.004;   // long enough that a peak is met smoothly, not clicked
constexpr double kReleaseSeconds = 0.08; // how fast the limiter lets go again
constexpr int kStopFade = 64;            // a stopped voice ends without a click
constexpr float kGainSlew = 1.f / 256.f; // a gain change reaches its value in about 6 ms
} // namespace

Mixdown::Mixdown(int rate, Settings settings)
    : rate_(std::max(1, rate)), settings_(settings),
      look_(std::max(1, static_cast<int>(std::lround(kLookSeconds * rate_)))), delay_(look_, 0.f),
      needed_(look_, 1.0), low_sum_(look_), release_(1 - std::exp(-1 / (kReleaseSeconds * rate_)))
{
}

void Mixdown::follow(const Audio& audio, const Assets& assets)
{
    std::lock_guard hold(lock_);
    for (Playing& p : voices_) p.stopped = true;
    std::vector<const Voice*> fresh;
    for (const Voice& v : audio.voices()) {
        auto it =
            std::find_if(voices_.begin(), voices_.end(), [&](const Playing& p) { return p.id == v.id; });
        if (it == voices_.end()) {
            fresh.push_back(&v);
            continue;
        }
        it->stopped = false;
        it->target = static_cast<float>(std::max(0.0, audio.gain_of(v.sound)));
    }
    for (Playing& p : voices_)
        if (p.stopped && p.pcm && p.fade < 0) p.fade = kStopFade;
    std::erase_if(voices_, [](const Playing& p) { return p.stopped && !p.pcm; });
    auto sounding =
        std::count_if(voices_.begin(), voices_.end(), [](const Playing& p) { return p.pcm != nullptr; });
    for (const Voice* v : fresh) {
        Playing p;
        p.id = v->id;
        p.loop = v->loop;
        p.gain = p.target = static_cast<float>(std::max(0.0, audio.gain_of(v->sound)));
        const Sound* s = assets.sound(v->sound);
        // A voice with no room stays silent rather than starting late.
        if (s && !s->pcm.empty() && sounding < kVoices) {
            p.pcm = s->pcm.data();
            p.size = s->pcm.size();
            p.step = static_cast<double>(s->sample_rate) / rate_;
            ++sounding;
        }
        voices_.push_back(p);
    }
}

void Mixdown::mix(float* out, size_t n)
{
    std::fill(out, out + n, 0.f);
    for (Playing& p : voices_) {
        for (size_t i = 0; i < n && p.pcm; ++i) {
            if (p.pos >= static_cast<double>(p.size)) {
                if (!p.loop) {
                    p.pcm = nullptr;
                    break;
                }
                p.pos -= static_cast<double>(p.size);
            }
            const size_t k = static_cast<size_t>(p.pos);
            float v = p.pcm[k];
            if (p.step != 1) {
                // Another rate: between two samples, the next one wrapping round for a loop.
                const size_t next = k + 1 < p.size ? k + 1 : (p.loop ? 0 : k);
                const float t = static_cast<float>(p.pos - static_cast<double>(k));
                v += (static_cast<float>(p.pcm[next]) - v) * t;
            }
            if (p.gain != p.target)
                p.gain = p.gain < p.target ? std::min(p.target, p.gain + kGainSlew)
                                           : std::max(p.target, p.gain - kGainSlew);
            float g = p.gain;
            if (p.fade >= 0) {
                if (p.fade == 0) {
                    p.pcm = nullptr;
                    break;
                }
                g *= static_cast<float>(p.fade--) / kStopFade;
            }
            out[i] += v * g;
            p.pos += p.step;
        }
    }
    const float scale = static_cast<float>(settings_.level / 32768.0);
    for (size_t i = 0; i < n; ++i) out[i] *= scale;
}

float Mixdown::limit(float x)
{
    const double need = std::fabs(x) > kCeiling ? kCeiling / std::fabs(x) : 1.0;
    // The lowest need over the last look_ samples, then let go of slowly.
    while (!lows_.empty() && lows_.back().second >= need) lows_.pop_back();
    lows_.emplace_back(at_, need);
    while (lows_.front().first + static_cast<size_t>(look_) <= at_) lows_.pop_front();
    released_ = std::min(lows_.front().second, released_ + (1 - released_) * release_);
    // The average of look_ such lows: each one is at most what the oldest sample needs.
    const size_t slot = at_ % static_cast<size_t>(look_);
    low_sum_ += released_ - needed_[slot];
    needed_[slot] = released_;
    delay_[slot] = x;
    const float oldest = delay_[(at_ + 1) % static_cast<size_t>(look_)];
    ++at_;
    // The running sum is made again once round the window, so rounding cannot pile up.
    if (at_ % static_cast<size_t>(look_) == 0)
        low_sum_ = std::accumulate(needed_.begin(), needed_.end(), 0.0);
    const float ceiling = static_cast<float>(kCeiling);
    return std::clamp(static_cast<float>(oldest * (low_sum_ / look_)), -ceiling, ceiling);
}

void Mixdown::render(float* out, size_t n)
{
    std::lock_guard hold(lock_);
    mix(out, n);
    if (settings_.limit)
        for (size_t i = 0; i < n; ++i) out[i] = limit(out[i]);
}

void Mixdown::render(int16_t* out, size_t n)
{
    sum_.resize(n);
    render(sum_.data(), n);
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(sum_[i], -1.f, 1.f) * 32767.f));
}

} // namespace rt
