// The audio model: which voices play, and at what gain. The game asks it, never the device,
// so a headless run and a real one hear the same thing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class Assets;

inline constexpr int kAudioGroups = 3;

struct Voice {
    int64_t id = 0;
    int sound = -1;
    bool loop = false;
    double started = 0; // model time in seconds
    double length = 0;
};

struct AudioEvent {
    enum class Type { play, stop, stop_all, group_gain, master_gain, load_group } type;
    int64_t frame = 0;
    std::string name; // sound name for play/stop
    int group = -1;
    double value = 0; // gain, or 1 for a looping play
    double ms = 0;
};

class Audio {
public:
    explicit Audio(const Assets& assets) : assets_(assets) {}

    int64_t play(std::string_view name, bool loop = false);
    void stop(std::string_view name);
    void stop_all();
    bool playing(std::string_view name) const;

    // Gain of a group, reached linearly over ms milliseconds (0: at once).
    void set_group_gain(int group, double gain, double ms = 0);
    double group_gain(int group) const;
    double group_target(int group) const;
    void set_master(double gain);
    double master() const { return master_; }
    void load_group(int group);
    bool group_loaded(int group) const { return group >= 0 && group < kAudioGroups && loaded_[group]; }

    // One frame of model time; ends one-shot voices whose length has passed.
    void advance(double seconds, int64_t frame);
    double now() const { return now_; }

    const std::vector<Voice>& voices() const { return voices_; }
    // What was asked of the audio since the last take or the start of the frame last run: each
    // frame starts an empty log, so a game that never looks keeps no history.
    const std::vector<AudioEvent>& log() const { return log_; }
    std::vector<AudioEvent> take_log() { return std::exchange(log_, {}); }
    void clear_log() { log_.clear(); }
    // Effective gain of a sound's voices: master times its group.
    double gain_of(int sound) const;

private:
    struct Ramp {
        double from = 1, to = 1, start = 0, seconds = 0;
    };
    double ramp_value(const Ramp& r) const;
    const Assets& assets_;
    std::vector<Voice> voices_;
    std::vector<AudioEvent> log_;
    Ramp groups_[kAudioGroups];
    bool loaded_[kAudioGroups] = {true, false, false};
    double master_ = 1;
    double now_ = 0;
    int64_t frame_ = 0;
    int64_t next_voice_ = 1;
};

} // namespace rt
