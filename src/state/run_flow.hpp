// The flow of a run around the state object: its checkpoint, pause, run-end fades and music.
#pragma once

#include "runtime/world.hpp"
#include "state/codes.hpp"
#include "state/master_controller.hpp"

namespace state {

inline constexpr const char* kCheckpointSnapshot = "autosave1";
inline constexpr const char* kPauseSnapshot = "pause";
inline constexpr int kContinuePrice = 15; // coins per continue already bought in this run

// The four tunes of the run.
inline constexpr const char* kLevelTheme = "oldcity_level_theme";
inline constexpr const char* kBossIntro = "oldcity_boss_intro";
inline constexpr const char* kBossTheme = "oldcity_boss_theme";
inline constexpr const char* kLullaby = "oldcity_chirizuka_lullaby";

void stop_run_music();

// A continue paid on the continue screen: the price is taken, the count doubled, both are on disk,
// and only then the checkpoint is restored. False (and nothing changes) when it is not affordable.
bool buy_continue();

// What the checkpoint heals after a bought continue: the robot's hit points and the life bar's
// trail. Their kinds sit in the player's folder, above this one, and give their own field.
struct Mended {
    virtual ~Mended() = default;
    virtual double& mended_value() = 0;
};

// The checkpoint: writes the coins and the continue count and saves the run in its 20th frame;
// after a restore, its 21st frame sees a bought continue and puts the robot back on its feet.
struct autosave : rt::Object<autosave, rt::Instance> {
    int ani = 0;
    int64_t continue_counter = 0;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;
};

// Pauses the run: Start or Select held, Esc on desktop, the back key (Backspace) on phones.
struct pause_object : rt::Object<pause_object, rt::Instance> {
    void on_step() override;
    void on_key_pressed() override;
    void pause();
};

// A run-end fade: what it clears away at its start, the pace of its cover, and where it leads.
struct RunEndDef {
    enum class Then { transition, go_to_room };
    rt::Color color = rt::kWhite;
    int start = 0;
    int step = 2;
    bool once = true; // leads on exactly at the end; else every frame from it
    Then then = Then::transition;
    const char* to = "";            // the transition kind created, or the room
    bool effects_of_death = false;  // the heal effects go rather than the dust
    const char* removes = nullptr;  // one kind more to clear away
    bool stops_level_tunes = false; // before anything else
    bool slows = false;             // the last moments at a third of the speed
    bool stays_at_origin = false;   // pinned to 0,0 every end of frame
};

// The run ends: `death` after the robot is lost (slowed, to white, to the continue screen, and
// opaque until the room changes), `game_over` as death but to the title (nothing in the game
// creates it), `game_clear` after a finished level (to black at the run's speed, to the clear
// screen).
struct run_end : rt::Object<run_end, rt::Instance> {
    using kind_data = RunEndDef;
    int ani = 0;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void fields(rt::Fields& f) override;

    const RunEndDef& def() const;
};

void register_run_ends(rt::World& w);

// What the run music plays, as the pieces, pickups and bosses ask for it.
enum class Music {
    not_yet = -1,   // the first frames of a run: nothing starts or stops
    level = 0,      // the level theme (and the final boss's lullaby when asked for)
    boss_fight = 1, // the boss intro once, then the boss theme
    silent = 2,     // everything but the lullaby stopped, every frame
};

// The run music: other objects set its state, and every end of frame it starts or stops the tunes.
struct music_object : rt::Object<music_object, rt::Instance> {
    int boss = static_cast<int>(Music::not_yet);
    int boss_flag = 0;    // 1 while the boss intro is still to be started
    int lullaby = 0;      // 1 while the final boss's lullaby is asked for or playing
    int lullaby_flag = 1; // 1 until the lullaby has been started
    void on_create() override;
    void on_end_step() override;
    void on_destroy() override;
    void fields(rt::Fields& f) override;

    Music state() const { return static_cast<Music>(boss); }

    // The one way other kinds change the run music, on every music object (none outside a run).
    // A boss fight also asks for its intro, in the same frame.
    static void set(Music state);
    // The final arena halts: the lullaby plays, and its end starts the last fight.
    static void ask_lullaby();
};

void register_run_flow(rt::World& w);

} // namespace state
