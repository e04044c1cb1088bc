/*
 * Turns lists of tones into 16-bit samples, and written notes into lists of tones. For samples,
 * render adds every tone into one float buffer, filters it, turns a loop to a zero crossing and
 * only then measures the peak, since the filter can change it. For tunes, parse splits a track's
 * text into events, and sequence walks them, asking note_hz for pitches and drum for hits. Nothing
 * is remembered between calls, so equal input gives equal samples.
 */
#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/synth.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace art {

namespace {

// Level at t seconds into a tone of len seconds. The release is multiplied onto whatever level the
// other stages give: with a sustain of 0.6 and a 0.04 s release, a 0.1 s tone is at 0.6 * 0.5 =
// 0.3 at 0.08 s.
double env_at(const Envelope& e, double t, double len)
{
    double level;
    if (t < e.attack)
        level = e.attack > 0 ? t / e.attack : 1;
    else if (t < e.attack + e.decay)
        level = 1 - (1 - e.sustain) * ((t - e.attack) / e.decay);
    else
        level = e.sustain;
    double rel_start = len - e.release;
    if (t > rel_start && e.release > 0) level *= std::max(0.0, (len - t) / e.release);
    return level;
}

// A 15-bit register state from the tone's place in its sound: every burst starts somewhere else
// in the sequence, and the same sound is made the same way at every start.
uint32_t noise_seed(const Tone& tone, size_t index)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(index);
    mix(static_cast<uint64_t>(std::llround(tone.start * kSampleRate)));
    mix(static_cast<uint64_t>(std::llround(tone.freq)));
    mix(static_cast<uint64_t>(std::llround(tone.seconds * kSampleRate)));
    uint32_t state = static_cast<uint32_t>(h ^ (h >> 29)) & 0x7FFFu;
    // An all-zero register would feed itself zeros for ever and give a constant level instead of
    // noise.
    return state ? state : 1u;
}

// Adds one tone to what the buffer already holds. A loop wraps a tone that passes the end; a
// one-shot drops the rest.
void add_tone(std::vector<float>& out, const Tone& tone, bool loop, uint32_t seed)
{
    const int n = static_cast<int>(out.size());
    if (n == 0) return;
    float* buf = out.data();
    const int first = static_cast<int>(std::lround(tone.start * kSampleRate));
    const int count = static_cast<int>(std::lround(tone.seconds * kSampleRate));
    const double dt = 1.0 / kSampleRate;
    double phase = 0;
    uint32_t lfsr = seed;
    float held = (lfsr & 1u) ? 1.f : -1.f;
    // Both ends must be positive for the logarithm; otherwise the pitch stays at freq.
    const bool sweep = tone.freq_end > 0 && tone.freq > 0;
    const double log_ratio = sweep ? std::log(tone.freq_end / tone.freq) : 0;
    // Pitch (sweep, arpeggio, vibrato) and envelope change slowly: work them out once a block.
    constexpr int kBlock = 32;
    for (int b = 0; b < count; b += kBlock) {
        const double t = b * dt;
        // Glides evenly in pitch, not in hertz: from 880 to 55 the halfway point is 220.
        double f = sweep ? tone.freq * std::exp(log_ratio * (t / tone.seconds)) : tone.freq;
        double semis = 0;
        if (!tone.arp.empty()) semis += tone.arp[static_cast<size_t>(t * tone.arp_rate) % tone.arp.size()];
        if (tone.vib_depth > 0) semis += tone.vib_depth * std::sin(2 * M_PI * tone.vib_rate * t);
        if (semis != 0) f *= std::exp2(semis / 12.0);
        const double inc = f * dt;
        const float gain = static_cast<float>(tone.volume * env_at(tone.env, t, tone.seconds));
        int at = first + b;
        if (at >= n) {
            if (!loop) break;
            at %= n;
        }
        // Each block is split where it runs past the end (a loop carries on at the start).
        int todo = std::min(kBlock, count - b);
        while (todo > 0) {
            const int run = std::min(todo, n - at);
            float* o = buf + at;
            switch (tone.wave) {
            case Wave::pulse: {
                // Centred: a narrow pulse's high and low parts weigh the same over a cycle.
                const float high = gain * static_cast<float>(2 - 2 * tone.duty);
                const float low = -gain * static_cast<float>(2 * tone.duty);
                for (int j = 0; j < run; ++j) {
                    phase += inc;
                    phase -= static_cast<int>(phase);
                    o[j] += phase < tone.duty ? high : low;
                }
                break;
            }
            case Wave::triangle:
                for (int j = 0; j < run; ++j) {
                    phase += inc;
                    phase -= static_cast<int>(phase);
                    o[j] += gain * static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
                }
                break;
            case Wave::saw:
                for (int j = 0; j < run; ++j) {
                    phase += inc;
                    phase -= static_cast<int>(phase);
                    o[j] += gain * static_cast<float>(2 * phase - 1);
                }
                break;
            case Wave::noise:
                for (int j = 0; j < run; ++j) {
                    phase += inc;
                    // One clock of the shift register per cycle.
                    for (; phase >= 1; phase -= 1) {
                        // The tap at bit 1 runs through all 32767 nonzero states; the one at bit 6
                        // repeats far sooner, which gives a metallic tone.
                        uint32_t bit = (lfsr ^ (lfsr >> (tone.short_noise ? 6 : 1))) & 1u;
                        lfsr = (lfsr >> 1) | (bit << 14);
                        held = (lfsr & 1u) ? 1.f : -1.f;
                    }
                    o[j] += held * gain;
                }
                break;
            }
            todo -= run;
            // What is left of a one-shot's block lies past the end of the buffer.
            if (!loop) break;
            at = 0;
        }
    }
}

// A gentle high-pass (about 20 Hz) takes out what offset the envelopes and sweeps leave. A loop
// is run through twice, so the filter enters its second pass as it leaves the end: no seam.
void block_dc(std::vector<float>& buf, bool loop)
{
    constexpr double kPole = 0.997;
    double x1 = 0, y1 = 0;
    // This first pass writes nothing; it only brings x1 and y1 to their state at the end of the
    // loop.
    if (loop)
        for (float v : buf) {
            y1 = v - x1 + kPole * y1;
            x1 = v;
        }
    for (float& v : buf) {
        double y = v - x1 + kPole * y1;
        x1 = v;
        y1 = y;
        v = static_cast<float>(y);
    }
}

// A loop turned to begin where its wave crosses zero, so its end meets its start there.
void start_at_zero_crossing(std::vector<float>& buf)
{
    const size_t n = buf.size();
    for (size_t i = 0; i < n; ++i) {
        // The index wraps, so the first sample is compared with the last. A silent loop has no
        // crossing and stays as it is.
        float before = buf[(i + n - 1) % n], at = buf[i];
        if ((before < 0 && at >= 0) || (before > 0 && at <= 0)) {
            std::rotate(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(i), buf.end());
            return;
        }
    }
}

} // namespace

std::vector<int16_t> render(double seconds, const std::vector<Tone>& tones, bool loop)
{
    const size_t n = static_cast<size_t>(std::lround(seconds * kSampleRate));
    std::vector<float> mixbuf(n, 0.f);
    for (size_t i = 0; i < tones.size(); ++i) add_tone(mixbuf, tones[i], loop, noise_seed(tones[i], i));
    block_dc(mixbuf, loop);
    if (loop) start_at_zero_crossing(mixbuf);
    const float* src = mixbuf.data();
    float peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max(peak, src[i] < 0 ? -src[i] : src[i]);
    // Loud mixes are turned down to 0.9 of full scale, quiet ones are left alone: a peak of 1.2
    // gives a factor of 0.75, a peak of 0.3 gives 1.
    const float gain = (peak > 0.9f ? 0.9f / peak : 1.f) * 32767.f;
    std::vector<int16_t> pcm(n);
    int16_t* dst = pcm.data();
    for (size_t i = 0; i < n; ++i) dst[i] = static_cast<int16_t>(src[i] * gain);
    // A few samples of fade keep one-shot sounds from ending on a click.
    if (!loop)
        for (size_t i = 0; i < std::min<size_t>(64, n); ++i) {
            // Counts back from the end: the last sample becomes 0, the one 32 before it is halved.
            // Sounds under 64 samples fade over what they have.
            size_t k = n - 1 - i;
            pcm[k] = static_cast<int16_t>(pcm[k] * static_cast<double>(i) / 64.0);
        }
    return pcm;
}

// Frequency of a name such as "G#4", or 0 for anything that is not a note. Rests rely on that: "."
// is too short and gives 0.
double note_hz(const std::string& name)
{
    if (name.size() < 2) return 0;
    // Semitones above C, because octave numbers change at C, not at A.
    static const int kBase[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semi = kBase[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semi;
        ++i;
    } else if (name[i] == 'b') {
        --semi;
        ++i;
    }
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    int octave = name[i] - '0';
    // A4 gives 5 * 12 + 9 = 69, which is 440 Hz. A flat may reach below the octave: Cb4 gives 59,
    // the same as B3.
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

namespace {

// One entry of a track: a note name, a drum letter or "." for a rest, with its length in steps.
struct Event {
    std::string what;
    int steps;
};

std::vector<Event> parse(const std::string& text)
{
    std::vector<Event> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        if (tok == "|") continue;
        if (tok == "-") {
            // A dash holds the previous event one step longer, so "D5/2 -" lasts three. With
            // nothing before it, it is dropped.
            if (!out.empty()) out.back().steps += 1;
            continue;
        }
        int steps = 1;
        auto slash = tok.find('/');
        if (slash != std::string::npos) {
            // At least one step, since sequence would never move on from an event of length zero.
            steps = std::max(1, std::atoi(tok.c_str() + slash + 1));
            tok = tok.substr(0, slash);
        }
        out.push_back({tok, steps});
    }
    return out;
}

// Adds one hit: k is a falling triangle, s a noise burst, and any other letter a short, quiet hat.
// Loudness is a share of the track's volume.
void drum(std::vector<Tone>& out, char kind, double at, const Tone& base)
{
    Tone t = base;
    t.start = at;
    t.env = {0.001, 0.02, 0.3, 0.02};
    switch (kind) {
    case 'k':
        t.wave = Wave::triangle;
        t.freq = 150;
        t.freq_end = 45;
        t.seconds = 0.12;
        t.volume = base.volume * 1.2;
        break;
    case 's':
        t.wave = Wave::noise;
        t.freq = 9000;
        t.seconds = 0.1;
        t.volume = base.volume * 0.6;
        break;
    default:
        t.wave = Wave::noise;
        t.freq = 20000;
        t.seconds = 0.03;
        t.volume = base.volume * 0.3;
        t.env = {0.001, 0.01, 0.2, 0.01};
        break;
    }
    out.push_back(t);
}

} // namespace

// Length of one pass through the text, before any repeats.
int track_steps(const Track& track)
{
    int steps = 0;
    for (const auto& ev : parse(track.notes)) steps += ev.steps;
    return steps;
}

std::vector<Tone> sequence(const Song& song)
{
    std::vector<Tone> out;
    for (const auto& track : song.tracks) {
        auto events = parse(track.notes);
        // Without events the wrap-around below would divide by zero.
        if (events.empty()) continue;
        int step = 0;
        // Starts the text over until the song's steps are filled, so a short pattern repeats by
        // itself.
        for (size_t i = 0; step < song.steps; i = (i + 1) % events.size()) {
            const auto& ev = events[i];
            double at = step * song.step_seconds;
            if (track.drums) {
                if (ev.what != ".") drum(out, ev.what[0], at, track.voice);
            } else if (double hz = note_hz(ev.what); hz > 0) {
                Tone t = track.voice;
                t.freq = hz;
                t.start = at;
                // The gate scales how long the note sounds, not when the next one starts, so below
                // 1 it leaves a gap.
                t.seconds = ev.steps * song.step_seconds * track.gate;
                out.push_back(t);
            }
            step += ev.steps;
        }
    }
    return out;
}

} // namespace art
