// Names of images the game needs that have no name of their own in the game's tables; shared with the
// code that draws them.
#pragma once

namespace art::names {

inline constexpr const char* kCover = "cover16"; // 16 x 16 white, drawn 33 x 20 by every fade
inline constexpr const char* kTestPattern = "test_pattern";

// Every kind whose image has no name of its own (the shots, effects, touch icons, enemies' shots,
// boss parts) finds its image under the kind's own name: "g_shot", "explosion_mid", "show_jump_button".
// The exceptions are listed here.
inline constexpr const char* kCoinIcon = "mon_icon"; // the counter's and the price labels' coin
inline constexpr const char* kRunSky = "run_sky";    // the run room's backdrop, 528 x 296
inline constexpr const char* kCloud0 = "cloud_0";    // cloud particle types 0 and 1
inline constexpr const char* kCloud1 = "cloud_1";
inline constexpr const char* kButtonTestReleased = "a_button_test";
inline constexpr const char* kButtonTestHeld = "a_button_test_held";
// Menus.
inline constexpr const char* kPointer = "mousie";
inline constexpr const char* kPopupPanel = "popup_panel"; // 240 x 144, centred: popups grow about it
inline constexpr const char* kListPanel = "list_panel";   // 192 x 200, its top 104 above its place
inline constexpr const char* kCloseButton = "close_button";
inline constexpr const char* kMenuOverlay = "menu_overlay"; // 528 x 296 dimming under popups
inline constexpr const char* kMenuBackground = "menu_bg";   // 528 x 296 behind every menu
inline constexpr const char* kTitleBackground = "title_bg";
inline constexpr const char* kTitleLogo = "title_logo";
inline constexpr const char* kTitleLettering = "title_text";
inline constexpr const char* kTitleParticle = "title_particle";
inline constexpr const char* kClickField = "continue_field"; // also "endgame_field"
// Popup pictures: "pic_" and the item: pic_empty, pic_b_shield, pic_b_magnet, pic_b_regen,
// pic_b_bolster, pic_l_boost, pic_l_drift, pic_l_jet, pic_l_float, and the sixteen weapons
// pic_g_blast ... pic_y_lance (the entry image's name without "sel_").

} // namespace art::names
