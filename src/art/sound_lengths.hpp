// Sound lengths the game's logic leans on. The audio model ends a one-shot voice after its length, so
// these decide when things happen, not only what is heard.
#pragma once

namespace art {
// The mixer groups every sound is loaded into; the options set their gains.
namespace audio_group {
inline constexpr int kMenuMusic = 0; // the menus' tunes
inline constexpr int kEffects = 1;   // every sound effect
inline constexpr int kRunMusic = 2;  // the run's four tunes, lowered by the pause
} // namespace audio_group
} // namespace art

namespace art::sound_length {

// The last lullaby line ends and the lid flies off before the tune stops; its end starts the final fight.
inline constexpr double oldcity_chirizuka_lullaby = 16.8;
// Ends on a bar line; the boss theme starts when it stops.
inline constexpr double oldcity_boss_intro = 3.0;
// Looping tunes: one pass of the loop.
inline constexpr double oldcity_level_theme = 12.8;
inline constexpr double oldcity_boss_theme = 9.6;
inline constexpr double menu_theme = 8.0;
// Once-only tunes.
inline constexpr double title_theme = 8.0;
inline constexpr double clear_theme = 6.0;
// The charge glow hums loop; one pass.
inline constexpr double g_shot_2_sound = 0.5;
inline constexpr double g_shot_2a_sound = 0.5;

} // namespace art::sound_length
