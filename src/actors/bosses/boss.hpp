// What every boss fight shares: the intro that starts the boss music and slides the banners in,
// the white flash, the life readout, and the defeat sequence (reward, fade, the arena let go).
//
// How a boss uses it:
// - Its file starts with `enum class Phase` and the tuning values; each part is its own kind.
// - The reward part (the one whose removal wins the fight) calls pay_reward() first thing in its
//   destroy handler, with its own offsets for the coins and the star.
// - The fading part derives from boss_piece and calls fade() in each frame handler once the
//   reward part is gone; when fade() says the end is reached it calls release_arena() and removes
//   itself. Lesser parts that only darken (legs) call fade() too and simply go at the end.
// - The part its arena wakes is an ArenaBoss: the arena calls on_arena_halt() at its halt. Every
//   part that can let the arena go is an ArenaLink; the arena hands its id to all it sets out
//   (and to what those make as they are created), and a boss passes it on to parts made later.
// - Hittable parts derive from boss_target (the hit tint, hp and aim for homing shots).
// - The arenas create bossintro for the bosses whose arena starts the music; the other bosses
//   create it themselves, through start_fight_intro(), which skips while a death fades.
#pragma once

#include "runtime/world.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace actors {

// True while the robot's death fades: intros, landings and new eyes wait.
bool death_fading();

// Creates bossintro unless the robot has just been lost (its death fade keeps the music off).
void start_fight_intro();

// Sets the music to the boss intro and sends in the two banners, all in its creation handler.
struct bossintro : rt::Object<bossintro, rt::Instance> {
    void on_create() override;
};

// A banner slides to the centre, holds, then leaves the other way.
struct banner : rt::Object<banner, rt::Instance> {
    int flag = 0; // 1 from the frame it reaches the centre
    int ani = 0;  // frames at the centre
    double sp = 30;
    int dir = 1;     // 1 enters from the left and leaves to the right, -1 the other way
    double exit = 0; // where it leaves to

    void on_step() override;
    void on_outside_room() override;
    void fields(rt::Fields& f) override;
};

// The band, left to right.
struct bossintro_bg : rt::Object<bossintro_bg, banner> {
    void on_create() override;
};

// The boss's name, right to left; the name comes from the arena that is in play.
struct bossintro_txt : rt::Object<bossintro_txt, banner> {
    void on_create() override;
};

// Full white for 30 frames, then clearing over 100.
struct white_out : rt::Object<white_out, rt::Instance> {
    int ani = 130;
    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// The first boss part's life as a number; nothing in the game creates it.
struct boss_hp : rt::Object<boss_hp, rt::Instance> {
    void on_draw() override {}
    void on_draw_overlay() override;
};

// ---- the defeat sequence

struct Offset {
    double dx = 0, dy = 0;
};
inline constexpr int kRewardCoins = 20;

// Step 1, in the reward part's destroy handler: silence, the coin fountain, the star, the flash.
// The last boss throws no coins; a boss whose parts each burst as they went shows no star.
void pay_reward(const rt::Instance& part, Offset coins, std::optional<Offset> star,
                int coin_count = kRewardCoins);

// A part of a boss that cannot be hit: it fades to a black silhouette after the defeat.
struct boss_piece : rt::Object<boss_piece, rt::Instance> {
    int alph = 100;
    void fields(rt::Fields& f) override;

protected:
    // One frame of the fade: alph down by 1, drawn black at alph / 100. True once alph is at
    // most `end`.
    bool fade(int end = 0);
};

// Step 2 for a part that is hit too (its own counter): the same fade.
bool fade_out(rt::Instance& part, int& alph, int end = 0);

// ---- the arena of a fight

// What a boss may ask of the arena it fights in; the arena is the one that knows its own row.
struct BossStage {
    virtual ~BossStage() = default;
    // Step 3 of the defeat: the arena scrolls on.
    virtual void boss_beaten() = 0;
    // The boss's name banner (nullptr for an arena without a boss); of two arenas in play, the
    // higher rank names the boss.
    struct Banner {
        const char* image;
        int rank;
    };
    virtual Banner banner() const = 0;
};

// A part that knows its arena by id; a removed arena is simply not found.
struct ArenaLink {
    int64_t arena_id = 0;

    rt::Instance* arena() const;
    // Lets the arena go, once the fight is won (nothing when the arena has already gone).
    void release_arena() const;
    // A part made after the arena set the boss out shares the boss's arena.
    void share_arena(ArenaLink& part) const { part.arena_id = arena_id; }
};

// The part an arena wakes: the arena calls its hook in the frame the scroll halts.
struct ArenaBoss : ArenaLink {
    virtual ~ArenaBoss() = default;
    virtual void on_arena_halt() = 0;
    // For an arena that holds its halt in every frame of the fight: whether the parts it waits
    // for still stand.
    virtual bool parts_stand() const { return true; }
};

// ---- what the fights reach

// The robot, or nullptr after its death.
rt::Instance* robot();
// By name (state/links.hpp), only what the fights cannot see the type of: the effects, coins and
// pickups of other folders, and the kinds the arenas' rows name. A kind that shares its class with
// others (eggs, flames, eyes) is reached through its kind, kept as it is registered.
void play(std::string_view sound);
// A boss's heavier shot going off: its sound, back left onto what it met, an explosion_mid at the
// offset, gone.
void blow_up(rt::Instance& shot, std::string_view sound, Offset boom = {});

// ---- where a fight's room lines lie

// The fights' fixed lines of the room are told for an arena standing at y 0; the arenas stand at
// the director's y, 32 higher, so every such line is read through here to keep its place on the
// arena. Lines that mean the room's own edges (its top and bottom, starts above it, removals
// outside it) are kept as they are.
inline constexpr double kArenaY = -32;
constexpr double on_arena(double line_for_arena_at_0)
{
    return line_for_arena_at_0 + kArenaY;
}

// Depths of the fights: parts of one boss stack a little behind its main part.
inline constexpr double kDepthBoss = state::depth::kBoss;
inline constexpr double kDepthBossShot = state::depth::kBossShot;
inline constexpr double kDepthBanner = state::depth::kBanner;
inline constexpr double kDepthFlash = state::depth::kFlash;

void register_framing(rt::World& w);

} // namespace actors
