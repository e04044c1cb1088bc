// The small codes the game's kinds share, named once: the platform, the robots and their parts,
// the robot's jump state and full life, the audio groups, and the draw depths of every layer.
#pragma once

#include "art/sound_lengths.hpp"

namespace state {

namespace audio_group = art::audio_group;

// master_controller.settings_platform.
enum class Platform { desktop = 1, mobile = 2 };

// master_controller.player: robot 1 to 8, in the order of the robot menu; 0 none chosen.
enum class Robot { none = 0, giga, tera, peta, zetta, deca, kilo, exa, yotta };
inline constexpr int kRobotCount = 8;

// master_controller.equip_body: the body part fitted for the run.
enum class Body { none = 0, shield, battery, regen, bolster };
// master_controller.equip_leg: the leg part fitted for the run.
enum class Leg { none = 0, boost, drift, jet, float_ };

// The robot's djump: which jumps the current airtime has left.
enum class Jump {
    ready = 0,      // on the ground, or falling with the ground jump still there
    first_used = 1, // in the air after the first jump: a second one (L.BOOST) is left
    spent = 2,      // every jump and every thrust of this airtime used up
};

// The robot's life when it is full; B.BATTERY charges it to twice that, and it decays back.
inline constexpr double kFullLife = 42;

// Draw depths, back to front: a larger depth is drawn first.
namespace depth {
inline constexpr double kSky = 1000;
inline constexpr double kFarTown = 140;
inline constexpr double kClouds = 130;
inline constexpr double kTownD = 120, kTownC = 110, kTownB = 100, kTownA = 90;
inline constexpr double kLiftShaft = 60;
inline constexpr double kArenaBackdrop = 58; // a fight's sky and scenery, behind its arena's ground
inline constexpr double kLevelEnd = 55;      // behind its gate, in front of the lift shafts
inline constexpr double kLevelEndBack = 50;
inline constexpr double kPanel = 40;
inline constexpr double kPiece = 30;
inline constexpr double kTeleporter = 25;
inline constexpr double kBoss = 24;     // boss parts stand on the terrain, behind the robot
inline constexpr double kBossShot = 18; // and what they throw, in front of them
inline constexpr double kHazard = 10;   // in front of the pieces, behind the enemies
inline constexpr double kPickup = 5;    // behind the enemies, in front of the hazards
inline constexpr double kEnemy = 0;
inline constexpr double kRobot = -10; // in front of the terrain and its contents, behind the shots
inline constexpr double kEnemyShot = -15;
inline constexpr double kEffect = -20;
inline constexpr double kHud = -500;    // over the world, under the fades
inline constexpr double kBanner = -600; // a boss's name sliding across, over the life bar
inline constexpr double kFlash = -900;  // a beaten boss's white flash
// Menus: the backdrop, the sparks behind the controls, the controls, then popups over them.
inline constexpr double kMenuBackdrop = 1000;
inline constexpr double kMenuSparks = 100;
inline constexpr double kMenuControl = 0;
inline constexpr double kMenuHighlight = -1;  // over the portrait it frames
inline constexpr double kMenuLabels = -2;     // the screens' texts, over their buttons
inline constexpr double kLockedOverlay = -50; // over what cannot be had yet
inline constexpr double kPopup = -100;        // a popup's panel and its buttons
inline constexpr double kPopupText = -101;    // its texts, over its buttons
inline constexpr double kPointer = -10000;    // the menu pointer, over everything but the fades
inline constexpr double kCheckpoint = -1000;
inline constexpr double kDevTools = -100000; // the chunk tester's controls: over the run, under the covers
inline constexpr double kCover = -1000000;   // the fades and transitions: above everything the rooms draw
} // namespace depth

} // namespace state
