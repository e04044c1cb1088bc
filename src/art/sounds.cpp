// Every sound effect and tune, as recipes for the synthesizer.

#include "art/optimize.hpp" // first: it sets how the rest is compiled

#include "art/families.hpp"
#include "art/sound_lengths.hpp"
#include "art/synth.hpp"

#include <cmath>
#include <functional>

namespace art {

namespace {

// The base of every effect tone: noise, arp and hum start from it too. A freq_end of 0 means a
// steady pitch, because the synthesizer sweeps only when both frequencies are above zero. The
// start is counted in seconds from the beginning of the sound, so the tone ends at start plus
// secs.
Tone blip(Wave w, double f0, double f1, double secs, double vol = 0.4, double duty = 0.5, double start = 0)
{
    Tone t;
    t.wave = w;
    t.freq = f0;
    t.freq_end = f1;
    t.seconds = secs;
    t.volume = vol;
    t.duty = duty;
    t.start = start;
    // Decay and release scale with the length, so a short click and a long sweep share one
    // outline. For 0.1 s that is 2 ms up, 30 ms down to 0.6, a hold until 60 ms and 40 ms of fade.
    t.env = {0.002, secs * 0.3, 0.6, secs * 0.4};
    return t;
}

// For noise the two frequencies are not pitches but the rate at which the synthesizer clocks its
// shift register: a fall from 6000 to 300 goes from hiss to rumble.
Tone noise(double f0, double f1, double secs, double vol = 0.4, double start = 0)
{
    Tone t = blip(Wave::noise, f0, f1, secs, vol, 0.5, start);
    // Replaces the envelope from blip with a longer release: the fade begins at 40 percent of the
    // length, so a burst dies away instead of stopping.
    t.env = {0.001, secs * 0.2, 0.5, secs * 0.6};
    return t;
}

// Steps are semitones above f, and rate is how many of them play per second; the list starts over
// when it runs out. {0, 7, 12} at 60 for 0.1 s makes six steps, so the figure is heard twice.
Tone arp(Wave w, double f, std::vector<int> steps, double rate, double secs, double vol = 0.35,
         double duty = 0.25)
{
    // The end frequency of 0 switches the sweep off, leaving the steps as the only change of
    // pitch.
    Tone t = blip(w, f, 0, secs, vol, duty);
    t.arp = std::move(steps);
    t.arp_rate = rate;
    return t;
}

// Works on its own copy of the tone, so it can wrap any other recipe. The rate is in hertz and the
// depth in semitones to each side: a depth of 1.5 swings from 1.5 below the pitch to 1.5 above.
Tone vib(Tone t, double rate, double depth)
{
    t.vib_rate = rate;
    t.vib_depth = depth;
    return t;
}

// The pitch has to fit the length as well: 110 Hz for 0.5 s is 55 cycles, while a product with a
// fraction would leave the wave in mid-cycle where the loop joins.
Tone hum(double f, double secs, double vol)
{
    // Steady from the first sample to the last, so the loop has no seam.
    Tone t = blip(Wave::pulse, f, 0, secs, vol, 0.25);
    // With no attack or decay env_at goes straight to the sustain level of 1, and a release of 0
    // skips the fade. The envelope from blip would make the hum swell and sink on every pass.
    t.env = {0, 0, 1, 0};
    // For 0.5 s this gives 8 Hz, four full swings, so the pitch offset is back at zero where the
    // loop repeats.
    t.vib_rate = 1 / secs * 4; // whole cycles per loop
    t.vib_depth = 0.3;
    return t;
}

// One sound effect. The seconds fix the size of the rendered buffer whatever the tones do: time no
// tone covers stays silent, and a tone that runs past the end is cut in a one-shot and wraps to
// the start in a loop.
struct Effect {
    const char* name;
    double seconds;
    // A function rather than a list, so the tones are built only when a sound is rendered; listing
    // the recipes never calls it.
    std::function<std::vector<Tone>()> tones;
    bool loop = false;
};

using W = Wave;

// The table is built on the first call and shared by later ones. Its order is also the order of
// the effects in both sound_recipes and render_sounds, so a new entry shifts everything after it,
// tunes included.
const std::vector<Effect>& effects()
{
    static const std::vector<Effect> kEffects = {
        // Menus.
        {"click_sound", 0.05, [] { return std::vector{blip(W::pulse, 880, 1320, 0.05, 0.35, 0.25)}; }},
        {"back_sound", 0.06, [] { return std::vector{blip(W::pulse, 660, 330, 0.06, 0.35, 0.25)}; }},
        {"select_sound", 0.08,
         [] {
             // Two notes back to back: the second starts at 0.04, just as the first ends, and
             // together they fill the 0.08 s. Changing one length means changing the start and the
             // total too.
             return std::vector{blip(W::pulse, 988, 0, 0.04, 0.35, 0.125),
                                blip(W::pulse, 1319, 0, 0.04, 0.35, 0.125, 0.04)};
         }},
        {"mn_sound", 0.12,
         [] {
             return std::vector{blip(W::pulse, 1319, 0, 0.05, 0.3, 0.5),
                                blip(W::pulse, 1976, 0, 0.07, 0.3, 0.5, 0.05)};
         }},
        {"pause_sound", 0.15,
         [] {
             // The start of 0.07 equals the length of the first note, and 0.07 + 0.08 gives the
             // 0.15 s of the entry.
             return std::vector{blip(W::pulse, 784, 0, 0.07, 0.3, 0.5),
                                blip(W::pulse, 523, 0, 0.08, 0.3, 0.5, 0.07)};
         }},
        // The robot.
        {"land_sound", 0.05, [] { return std::vector{noise(1800, 400, 0.05, 0.45)}; }},
        {"death_sound", 1.0,
         [] {
             // The noise lasts the full second while the pulse drops four octaves, 880 to 55, in
             // 0.8 s. Sweeps are even in pitch, so that is one octave every 0.2 s.
             return std::vector{noise(6000, 300, 1.0, 0.5), blip(W::pulse, 880, 55, 0.8, 0.3, 0.5)};
         }},
        {"hurt_sound", 0.15,
         [] {
             return std::vector{noise(3000, 1200, 0.15, 0.5), blip(W::saw, 220, 110, 0.12, 0.3)};
         }},
        {"spawn_sound", 0.4,
         [] { return std::vector{vib(blip(W::pulse, 220, 1760, 0.4, 0.3, 0.125), 24, 0.5)}; }},
        {"j_boost_sound", 0.15,
         [] {
             // Both layers rise together: the noise clock by two octaves and the triangle from 300
             // to 900.
             return std::vector{noise(1500, 6000, 0.15, 0.35), blip(W::triangle, 300, 900, 0.15, 0.3)};
         }},
        // Shots.
        {"shot_hit_sound", 0.05, [] { return std::vector{noise(5000, 2000, 0.05, 0.35)}; }},
        {"g_shot_sound", 0.08, [] { return std::vector{blip(W::pulse, 1400, 500, 0.08, 0.3, 0.25)}; }},
        {"g_shot_2b_sound", 0.15,
         [] {
             // The noise covers only the first 0.1 s, giving the shot a rough front and leaving
             // the pulse alone for the tail.
             return std::vector{blip(W::pulse, 1000, 300, 0.15, 0.35, 0.5), noise(4000, 1000, 0.1, 0.2)};
         }},
        {"g_shot_2c_sound", 0.3,
         [] {
             return std::vector{blip(W::pulse, 700, 120, 0.3, 0.4, 0.5), noise(3000, 500, 0.3, 0.3)};
         }},
        {"g_shot_2_sound", sound_length::g_shot_2_sound,
         [] { return std::vector{hum(110, sound_length::g_shot_2_sound, 0.25)}; }, true},
        {"g_shot_2a_sound", sound_length::g_shot_2a_sound,
         [] { return std::vector{hum(220, sound_length::g_shot_2a_sound, 0.25)}; }, true},
        {"t_shot_sound", 0.05, [] { return std::vector{blip(W::triangle, 1800, 1200, 0.05, 0.35)}; }},
        {"t_shot_2_sound", 0.1, [] { return std::vector{blip(W::pulse, 900, 1500, 0.1, 0.3, 0.125)}; }},
        {"p_shot_sound", 0.04, [] { return std::vector{noise(8000, 4000, 0.04, 0.25)}; }},
        {"z_shot_sound", 0.12,
         [] {
             return std::vector{noise(9000, 800, 0.12, 0.45), blip(W::pulse, 2000, 400, 0.06, 0.2)};
         }},
        {"z_shot_2_sound", 0.3, [] { return std::vector{vib(blip(W::saw, 1600, 800, 0.3, 0.35), 40, 0.4)}; }},
        {"d_shot_sound", 0.2,
         [] {
             return std::vector{noise(1200, 400, 0.2, 0.4), blip(W::triangle, 200, 80, 0.2, 0.3)};
         }},
        {"d_shot_2_sound", 0.15, [] { return std::vector{noise(2000, 7000, 0.15, 0.35)}; }},
        {"m_shot_sound", 0.12, [] { return std::vector{noise(3000, 9000, 0.12, 0.35)}; }},
        {"m_shot_2_sound", 0.12,
         [] {
             return std::vector{noise(9000, 2500, 0.12, 0.35), blip(W::saw, 700, 1400, 0.08, 0.15)};
         }},
        {"e_shot_sound", 0.1,
         [] {
             return std::vector{arp(W::pulse, 1568, {0, 7, 12}, 60, 0.1, 0.3)};
         }},
        {"e_shot_2a_sound", 0.1, [] { return std::vector{blip(W::triangle, 600, 1200, 0.1, 0.35)}; }},
        {"e_shot_2b_sound", 0.25,
         [] {
             return std::vector{noise(5000, 700, 0.25, 0.4), arp(W::pulse, 1760, {0, 5, 9}, 40, 0.2, 0.2)};
         }},
        {"y_shot_a_sound", 0.2,
         [] {
             // 40 steps a second for 0.2 s makes eight, so the four-note chord runs through
             // exactly twice.
             return std::vector{arp(W::triangle, 1319, {0, 4, 7, 12}, 40, 0.2, 0.35)};
         }},
        {"y_shot_b_sound", 0.15, [] { return std::vector{blip(W::triangle, 2093, 1047, 0.15, 0.35)}; }},
        {"y_shot_sound_2", 0.25,
         [] { return std::vector{vib(blip(W::triangle, 1568, 2637, 0.25, 0.35), 30, 0.3)}; }},
        // Bursts.
        {"explosion_sound", 0.25, [] { return std::vector{noise(2500, 300, 0.25, 0.55)}; }},
        {"boss_explosion_sound", 1.2,
         [] {
             // The volumes add up where layers overlap, and render turns the whole sound down only
             // if its peak is too high. The third layer is a second blast from 0.3 s to 0.7 s.
             return std::vector{noise(1800, 120, 1.2, 0.6), blip(W::triangle, 120, 30, 1.0, 0.4),
                                noise(4000, 500, 0.4, 0.3, 0.3)};
         }},
        // Pickups: longer and higher as they heal more.
        {"bit_sound", 0.1,
         [] {
             // Four steps in 0.1 s: the pair of notes is heard twice.
             return std::vector{arp(W::pulse, 1047, {0, 7}, 40, 0.1, 0.3)};
         }},
        {"byte_sound", 0.15,
         [] {
             // Six steps in 0.15 s, again two rounds, now of three notes.
             return std::vector{arp(W::pulse, 1047, {0, 4, 7}, 40, 0.15, 0.3)};
         }},
        {"octet_sound", 0.4,
         [] {
             // Seven steps at 24 a second climb two octaves in about 0.29 s; the rest of the 0.4 s
             // starts the climb again from the bottom.
             return std::vector{arp(W::pulse, 784, {0, 4, 7, 12, 16, 19, 24}, 24, 0.4, 0.3)};
         }},
        // Enemies.
        {"kozo_rev", 0.25, [] { return std::vector{vib(blip(W::saw, 90, 220, 0.25, 0.35), 30, 1.0)}; }},
        {"neko_rev", 0.2,
         [] { return std::vector{vib(blip(W::pulse, 700, 1100, 0.2, 0.3, 0.25), 12, 1.5)}; }},
        {"bakezori_slap", 0.08, [] { return std::vector{noise(7000, 3000, 0.08, 0.5)}; }},
        {"shachi_swoosh", 0.2, [] { return std::vector{noise(1500, 5000, 0.2, 0.35)}; }},
        {"tengu_swoosh", 0.3, [] { return std::vector{noise(800, 3000, 0.3, 0.25)}; }},
        {"para_swoosh", 0.15, [] { return std::vector{noise(1200, 2400, 0.15, 0.2)}; }},
        {"oni_flame_shot", 0.25,
         [] {
             return std::vector{noise(1200, 2500, 0.25, 0.45), blip(W::saw, 110, 80, 0.2, 0.2)};
         }},
        {"turret_shot_sound", 0.08, [] { return std::vector{blip(W::pulse, 600, 200, 0.08, 0.35, 0.5)}; }},
        {"cauldron_shot", 0.2,
         [] {
             return std::vector{noise(700, 300, 0.2, 0.45), blip(W::triangle, 160, 60, 0.2, 0.35)};
         }},
        {"karakasa_launch_sound", 0.25,
         [] { return std::vector{blip(W::pulse, 300, 1200, 0.25, 0.3, 0.125)}; }},
        {"nurikabe_land_sound", 0.2,
         [] {
             return std::vector{noise(600, 150, 0.2, 0.55), blip(W::triangle, 90, 40, 0.2, 0.45)};
         }},
        {"oni_zap_short", 0.09,
         [] { return std::vector{vib(blip(W::pulse, 1200, 600, 0.09, 0.3, 0.125), 60, 2)}; }},
        {"moku_shot_sound", 0.15, [] { return std::vector{blip(W::triangle, 500, 1500, 0.15, 0.35)}; }},
        {"tanuki_rev", 0.3, [] { return std::vector{vib(blip(W::saw, 70, 260, 0.3, 0.35), 25, 1.0)}; }},
        {"tanuki_stop", 0.1, [] { return std::vector{noise(4000, 600, 0.1, 0.4)}; }},
        {"tanuki_leaf_sound", 0.2,
         [] { return std::vector{vib(blip(W::triangle, 900, 600, 0.2, 0.3), 16, 1.0)}; }},
        {"kappa_flame_sound", 0.3, [] { return std::vector{noise(900, 2200, 0.3, 0.4)}; }},
        {"kappa_torpedo_sound", 0.2,
         [] {
             return std::vector{noise(1000, 300, 0.2, 0.4), blip(W::triangle, 180, 90, 0.2, 0.3)};
         }},
        {"yama_jump_sound", 0.2, [] { return std::vector{blip(W::triangle, 150, 500, 0.2, 0.45)}; }},
        {"yama_screem_sound", 0.6,
         [] {
             // The vibrato of 1.5 semitones, 18 times a second, makes the falling saw waver like a
             // voice; the quiet noise adds breath for the same 0.6 s.
             return std::vector{vib(blip(W::saw, 300, 180, 0.6, 0.35), 18, 1.5), noise(3000, 1500, 0.6, 0.2)};
         }},
        {"joro_spawn_sound", 0.2,
         [] {
             // Nine steps in 0.2 s run the three notes, each three semitones apart, three times.
             return std::vector{arp(W::pulse, 400, {0, 3, 6}, 45, 0.2, 0.3, 0.125)};
         }},
        {"kirin_flame_sound", 0.4,
         [] {
             return std::vector{noise(1500, 3500, 0.4, 0.45), blip(W::saw, 120, 90, 0.4, 0.2)};
         }},
        {"kirin_laser_sound", 0.2,
         [] { return std::vector{vib(blip(W::pulse, 2400, 1200, 0.2, 0.3, 0.125), 50, 0.6)}; }},
        {"menreiki_activate_sound", 0.3,
         [] {
             return std::vector{arp(W::triangle, 523, {0, 6, 12}, 20, 0.3, 0.35)};
         }},
        {"menreiki_flame_sound", 0.04, [] { return std::vector{noise(6000, 3000, 0.04, 0.2)}; }},
        {"menreiki_ice_sound", 0.15, [] { return std::vector{blip(W::triangle, 2637, 1760, 0.15, 0.35)}; }},
        {"menreiki_zap_sound", 0.1,
         [] { return std::vector{vib(blip(W::pulse, 1500, 700, 0.1, 0.3, 0.25), 70, 2)}; }},
        {"burabura_shine", 0.4,
         [] {
             // Eight steps in 0.4 s, two rounds of a four-note chord.
             return std::vector{arp(W::triangle, 1047, {0, 4, 7, 11}, 20, 0.4, 0.3)};
         }},
    };
    return kEffects;
}

// ---- Tunes ---------------------------------------------------------------------------------------

Tone lead(double duty = 0.25, double vol = 0.22)
{
    // A voice for a melody track, with no pitch, start or length: sequence copies it for each note
    // and fills those in.
    Tone t;
    t.wave = Wave::pulse;
    t.duty = duty;
    t.volume = vol;
    // These times are fixed, unlike the ones in blip, so long and short notes begin alike and a
    // held note rests at the 0.55 level.
    t.env = {0.004, 0.08, 0.55, 0.03};
    t.vib_rate = 5.5;
    t.vib_depth = 0.12;
    return t;
}

Tone bass(double vol = 0.3)
{
    // A triangle has no duty to set. The high sustain of 0.8 keeps long bass notes full under the
    // melody.
    Tone t;
    t.wave = Wave::triangle;
    t.volume = vol;
    t.env = {0.002, 0.05, 0.8, 0.02};
    return t;
}

// Only the volume is set, as drum chooses the wave, pitch, length and envelope for each hit and
// scales its loudness from this value.
Tone drums(double vol = 0.35)
{
    Tone t;
    t.volume = vol;
    return t;
}

// Derives the step count from the length, so a tune lasts as long as the constant that the game's
// logic uses. The length should be a whole number of steps.
Song steps_of(double seconds, double step, bool loop)
{
    Song s;
    s.step_seconds = step;
    // Rounded, not cut off, because a quotient such as 16.8 / 0.8 may come out a hair under 21 in
    // floating point, and cutting would lose the last step.
    s.steps = static_cast<int>(std::lround(seconds / step));
    s.loop = loop;
    return s;
}

// One tune. Its seconds are both handed to the song function and reported as the length of the
// sound, so the two come from one value.
struct Tune {
    const char* name;
    int group;
    double seconds;
    std::function<Song(double)> song;
};

// Built once, like the effects, and listed after them. In the note text a name lasts one step,
// "/n" makes it last n, "." is a rest and "|" is only for the reader: nothing checks that a bar
// adds up, so count the steps after an edit.
const std::vector<Tune>& tunes()
{
    static const std::vector<Tune> kTunes = {
        // 120 bpm, eighth-note steps: four bars that come round again.
        {"menu_theme", audio_group::kMenuMusic, sound_length::menu_theme,
         [](double seconds) {
             // 8 s at 0.25 s a step is 32 steps, four bars of eight. The drum line has only eight
             // steps and is repeated four times to fill them.
             Song s = steps_of(seconds, 0.25, true);
             s.tracks = {
                 {lead(),
                  "E5 G5 A5/2 G5 E5 D5/2 | C5 D5 E5/2 G5/2 E5/2 | A4 C5 D5/2 E5 D5 C5/2 | D5/4 . . G4/2"},
                 {bass(),
                  "A2/2 E3/2 A2/2 E3/2 | F2/2 C3/2 F2/2 C3/2 | D2/2 A2/2 D2/2 A2/2 | E2/2 B2/2 E2/2 G2/2"},
                 {drums(0.25), "k h s h k h s h", true},
             };
             return s;
         }},
        {"title_theme", audio_group::kMenuMusic, sound_length::title_theme,
         [](double seconds) {
             // Again 32 steps, but played once. The second lead starts each bar with a rest, so it
             // answers the first one step later, and more softly.
             Song s = steps_of(seconds, 0.25, false);
             s.tracks = {
                 {lead(0.5), "A4/2 C5/2 E5/4 | D5/2 C5/2 B4/4 | C5/2 E5/2 A5/4 | G#5/6 . ."},
                 {lead(0.125, 0.12), ". E4/3 A4/4 | . D4/3 G4/4 | . E4/3 C5/4 | . E4/3 B4/4"},
                 {bass(), "A2/8 | G2/8 | F2/8 | E2/8"},
             };
             return s;
         }},
        {"clear_theme", audio_group::kMenuMusic, sound_length::clear_theme,
         [](double seconds) {
             // 48 steps: the lead and bass are written out in full, while the 16-step drum line
             // goes round three times.
             Song s = steps_of(seconds, 0.125, false);
             s.tracks = {
                 {lead(0.5), "C5 E5 G5 C6/4 G5 C6/8 | A5 G5 F5 E5 D5 E5 F5/2 | G5/4 E5/4 C6/16"},
                 {bass(), "C3/4 G2/4 C3/8 | F2/4 G2/4 | C3/4 G2/4 C3/16"},
                 {drums(0.3), "k . h . s . h . k . h . s h s s", true},
             };
             return s;
         }},
        // Run music: 150 bpm, sixteenth steps.
        {"oldcity_level_theme", audio_group::kRunMusic, sound_length::oldcity_level_theme,
         [](double seconds) {
             // 128 steps. The lead is 64 long, the second lead and the drums 16, the bass 32. Each
             // divides 128, so all the tracks finish a round together where the loop starts over;
             // a line of another length would be cut off in the middle there.
             Song s = steps_of(seconds, 0.1, true);
             s.tracks = {
                 {lead(0.25), "E5/2 E5 G5/2 A5/2 B5 | A5/2 G5/2 E5/4 | D5/2 E5 G5/2 E5/2 D5 | B4/8 | "
                              "E5/2 E5 G5/2 A5/2 B5 | D6/2 B5/2 A5/4 | G5/2 A5 B5/2 A5/2 G5 | E5/8"},
                 {lead(0.125, 0.1), "B4 . E5 . B4 . E5 . | A4 . D5 . A4 . D5 ."},
                 {bass(),
                  "E2/2 E3/2 E2/2 E3/2 | C2/2 C3/2 C2/2 C3/2 | D2/2 D3/2 D2/2 D3/2 | B1/2 B2/2 B1/2 B2/2"},
                 {drums(), "k . h . s . h . k k h . s . h h", true},
             };
             return s;
         }},
        {"oldcity_boss_intro", audio_group::kRunMusic, sound_length::oldcity_boss_intro,
         [](double seconds) {
             // 24 steps, eight to a bar, and each track is written out for all three bars, so none
             // repeats.
             Song s = steps_of(seconds, 0.125, false);
             s.tracks = {
                 // Three bars, the last the one that resolves.
                 {lead(0.5), "E4 F4 E4 F4 G4 G#4 G4 G#4 | B4/8 | E5/8"},
                 {bass(), "E2/8 | E2/4 F2/4 | E2/8"},
                 {drums(0.4), "k . . . k . k . | s s s s s s s s | k . s . k s s s", true},
             };
             return s;
         }},
        {"oldcity_boss_theme", audio_group::kRunMusic, sound_length::oldcity_boss_theme,
         [](double seconds) {
             // 96 steps: twelve bars of lead once, a three-bar bass line four times and a one-bar
             // drum line twelve times.
             Song s = steps_of(seconds, 0.1, true);
             s.tracks = {
                 {lead(0.25),
                  "E5 . E5 F5 . E5 D5 . | E5/4 B4/4 | C5 . C5 D5 . C5 B4 . | A4/4 B4/4 | "
                  "E5 . G5 F5 . E5 F5 . | G5/4 A5/4 | B5/2 A5/2 G5/2 F5/2 | "
                  "D5/2 E5/2 F5/2 D5/2 | E5 . E5 D5 . C5 B4 . | C5/4 D5/4 | B4/2 C5/2 D5/2 B4/2 | "
                  "E5/8"},
                 {bass(), "E2 E2 E3 E2 E2 E3 E2 E3 | C2 C2 C3 C2 C2 C3 C2 C3 | A1 A1 A2 A1 A1 A2 B1 B2"},
                 {drums(0.4), "k h s h k k s h", true},
             };
             return s;
         }},
        // The final boss's lullaby: 75 bpm in three, seven bars of quarter-note steps.
        {"oldcity_chirizuka_lullaby", audio_group::kRunMusic, sound_length::oldcity_chirizuka_lullaby,
         [](double seconds) {
             // 21 steps, three to a bar. Both tracks cover them exactly; the last notes start at
             // step 18, which is 14.4 s in.
             Song s = steps_of(seconds, 0.8, false);
             Tone music_box = lead(0.125, 0.2);
             // A quick attack and a long fall to a quarter of the level make each note ring like a
             // plucked one instead of being held.
             music_box.env = {0.003, 0.3, 0.25, 0.2};
             Tone low = bass(0.2);
             low.env = {0.01, 0.4, 0.4, 0.3};
             s.tracks = {
                 {music_box, "A4 C5 E5 | D5/2 C5 | B4 A4 B4 | C5/3 | E5 D5 C5 | B4 G#4 B4 | A4/3"},
                 {low, "A2/3 | F2/3 | E2/3 | A2/3 | C3/3 | E2/3 | A2/3"},
             };
             return s;
         }},
    };
    return kTunes;
}

} // namespace

// Lists every sound without rendering any samples. Effects carry an empty song; tunes carry their
// full one. Entries come in the same order as in render_sounds, effects first, so the same index
// means the same sound in both.
std::vector<SoundRecipe> sound_recipes()
{
    std::vector<SoundRecipe> out;
    for (const auto& e : effects()) out.push_back({e.name, e.loop, {}});
    for (const auto& t : tunes()) {
        // The loop flag of a tune lives in its song, so the song has to be built before the entry
        // can be filled.
        Song song = t.song(t.seconds);
        out.push_back({t.name, song.loop, song});
    }
    return out;
}

// Renders everything anew on each call, which is the costly part of this file. Noise is seeded
// from the tones themselves, so repeated calls give the same samples.
std::vector<rt::Sound> render_sounds()
{
    std::vector<rt::Sound> out;
    for (const auto& e : effects()) {
        rt::Sound s;
        s.name = e.name;
        // Effects all share one group, whereas each tune names its own in the table.
        s.group = audio_group::kEffects;
        s.seconds = e.seconds;
        s.pcm = render(e.seconds, e.tones(), e.loop);
        out.push_back(std::move(s));
    }
    for (const auto& t : tunes()) {
        // Built from the same function and length as in sound_recipes, so the recipe and the
        // samples describe the same tune.
        Song song = t.song(t.seconds);
        rt::Sound s;
        s.name = t.name;
        s.group = t.group;
        s.seconds = t.seconds;
        s.pcm = render(song);
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace art
