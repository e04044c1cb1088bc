/*
 * Models playback without touching a device: play() adds voices, advance() moves the clock and
 * drops finished ones, and gains are worked out from the clock when asked for. Requests are also
 * logged, stamped with the frame number last given to advance(). Group gains are linear ramps, so
 * a fade needs no work per frame.
 */
#include "runtime/audio.hpp"

#include "runtime/assets.hpp"

#include <algorithm>

namespace rt {

int64_t Audio::play(std::string_view name, bool loop)
{
    int id = assets_.sound_id(name);
    // Logged before the lookup, so a request for an unknown name still shows in the log. It then
    // returns 0, which no voice has, as ids start at 1.
    log_.push_back({AudioEvent::Type::play, frame_, std::string(name), -1, loop ? 1.0 : 0.0, 0});
    if (id < 0) return 0;
    Voice v;
    v.id = next_voice_++;
    v.sound = id;
    v.loop = loop;
    v.started = now_;
    v.length = assets_.sound(id)->seconds;
    voices_.push_back(v);
    return v.id;
}

void Audio::stop(std::string_view name)
{
    log_.push_back({AudioEvent::Type::stop, frame_, std::string(name), -1, 0, 0});
    int id = assets_.sound_id(name);
    std::erase_if(voices_, [id](const Voice& v) { return v.sound == id; });
}

void Audio::stop_all()
{
    log_.push_back({AudioEvent::Type::stop_all, frame_, {}, -1, 0, 0});
    voices_.clear();
}

bool Audio::playing(std::string_view name) const
{
    int id = assets_.sound_id(name);
    if (id < 0) return false;
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.sound == id; });
}

double Audio::ramp_value(const Ramp& r) const
{
    if (r.seconds <= 0 || now_ >= r.start + r.seconds) return r.to;
    double t = (now_ - r.start) / r.seconds;
    return r.from + (r.to - r.from) * t;
}

void Audio::set_group_gain(int group, double gain, double ms)
{
    if (group < 0 || group >= kAudioGroups) return;
    log_.push_back({AudioEvent::Type::group_gain, frame_, {}, group, gain, ms});
    Ramp& r = groups_[group];
    // Must come before the other fields change, since ramp_value reads this same ramp. A fade from
    // 1 to 0 over 1000 ms, interrupted after 250 ms, continues from 0.75 without a jump.
    r.from = ramp_value(r);
    r.to = gain;
    r.start = now_;
    r.seconds = ms > 0 ? ms / 1000.0 : 0;
}

double Audio::group_gain(int group) const
{
    if (group < 0 || group >= kAudioGroups) return 0;
    return ramp_value(groups_[group]);
}

double Audio::group_target(int group) const
{
    if (group < 0 || group >= kAudioGroups) return 0;
    return groups_[group].to;
}

void Audio::set_master(double gain)
{
    log_.push_back({AudioEvent::Type::master_gain, frame_, {}, -1, gain, 0});
    master_ = gain;
}

void Audio::load_group(int group)
{
    if (group < 0 || group >= kAudioGroups) return;
    log_.push_back({AudioEvent::Type::load_group, frame_, {}, group, 0, 0});
    loaded_[group] = true;
}

void Audio::advance(double seconds, int64_t frame)
{
    now_ += seconds;
    frame_ = frame;
    // The small tolerance ends a voice on time when the summed frame steps fall just short of its
    // length through rounding.
    std::erase_if(voices_, [this](const Voice& v) { return !v.loop && now_ >= v.started + v.length - 1e-9; });
}

double Audio::gain_of(int sound) const
{
    const Sound* s = assets_.sound(sound);
    return s ? master_ * group_gain(s->group) : 0;
}

} // namespace rt
