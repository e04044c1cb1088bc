// A small chip synthesizer: pulse, triangle and noise voices with envelopes, sweeps, arpeggios and
// vibrato, and a step sequencer for tunes. Everything renders to mono 16-bit PCM once, at start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

inline constexpr int kSampleRate = 44100;

enum class Wave { pulse, triangle, noise, saw };

struct Envelope {
    double attack = 0.002, decay = 0.05, sustain = 0.7, release = 0.02; // seconds, level, seconds
};

// One voice for a while: a note, a blip, a sweep or a burst of noise.
struct Tone {
    Wave wave = Wave::pulse;
    double duty = 0.5;   // pulse width, 0.125 / 0.25 / 0.5
    double freq = 440;   // Hz; for noise the rate at which it is clocked
    double freq_end = 0; // sweep target (exponential), 0 for none
    double start = 0;    // seconds into the sound
    double seconds = 0.1;
    double volume = 0.5;
    Envelope env;
    std::vector<int> arp; // semitone steps cycled at arp_rate
    double arp_rate = 30;
    double vib_rate = 0, vib_depth = 0; // Hz, semitones
    bool short_noise = false;           // metallic 93-step noise loop
};

// Renders tones into exactly round(seconds * rate) samples. With loop, tails that ring past the end
// continue at the start so the sound repeats without a seam.
std::vector<int16_t> render(double seconds, const std::vector<Tone>& tones, bool loop = false);

// Note names ("C4", "F#5", "Bb3") to Hz; 0 for a rest or an unknown name.
double note_hz(const std::string& name);

// A tune: tracks of notes on a grid of steps. A track's text is whitespace-separated tokens:
// "C5" one step, "C5/3" three steps, "." a step of rest, "-" holds the previous note a step longer,
// "|" is ignored (bar lines for the reader). Drum tracks use k (kick), s (snare), h (hat).
struct Track {
    Tone voice;        // wave, duty, envelope, volume, vibrato; freq and timing come from the notes
    std::string notes; // repeated to fill the song when shorter
    bool drums = false;
    double gate = 0.9; // fraction of a note's steps it sounds
};

struct Song {
    double step_seconds = 0.125;
    int steps = 64; // the whole length; seconds = steps * step_seconds exactly
    bool loop = false;
    std::vector<Track> tracks;
    double seconds() const { return steps * step_seconds; }
};

std::vector<Tone> sequence(const Song& song);
// How many steps one pass of a track's notes takes.
int track_steps(const Track& track);
inline std::vector<int16_t> render(const Song& song)
{
    return render(song.seconds(), sequence(song), song.loop);
}

} // namespace art
