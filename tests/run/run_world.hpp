// A run room with the state, the director and the pieces only: no robot, no enemies, so a run
// scrolls on for as long as a test wants. Kinds of later subsystems that a test needs are
// registered as plain stand-ins here, unless the game already has them.
#pragma once

#include "app/subsystems.hpp"
#include "harness/harness.hpp"
#include "pieces/piece_file.hpp"
#include "pieces/regular_piece.hpp"
#include "run/director.hpp"
#include "run/level_piece.hpp"
#include "run/slots.hpp"
#include "state/codes.hpp"
#include "state/master_controller.hpp"

#include <memory>
#include <string>
#include <vector>

namespace run_world {

// Something a piece sets out: it scrolls with the pieces, nothing more.
struct content : rt::Object<content, rt::Instance> {
    void on_create() override { hspeed = -3; }
};
// What this world leaves out: gone as soon as it is made.
struct left_out : rt::Object<left_out, rt::Instance> {
    void on_create() override { destroy(); }
};
// Lives 21 frames, as the real checkpoint does.
struct checkpoint : rt::Object<checkpoint, rt::Instance> {
    int ani = 0;
    void on_step() override
    {
        if (++ani >= 21) destroy();
    }
};
struct robot : rt::Object<robot, rt::Instance> {};

inline const std::vector<std::string>& content_kinds()
{
    static const std::vector<std::string> k = {"bakezori", "burabura",      "cauldron",   "karakasa",
                                               "neko",     "nurikabe_fall", "paracannon", "shachi",
                                               "spike",    "tengu",         "turret",     "wheelie_kozo",
                                               "bit",      "byte",          "lamp",       "tutblock_fall"};
    return k;
}

inline constexpr const char* kPlainPiece = "lvl_b11";

struct Options {
    int difficulty = 0;
    int dev = 0;
    uint64_t seed = 1;
    bool contents = false;    // stand-ins for the enemies and pickups
    bool robot = false;       // a stand-in "giga" kind (no instance is placed)
    bool arena_pieces = true; // an arena is a plain piece of its name; else gone as soon as made
};

struct SlotStart {
    int64_t frame;
    std::string kind;
    int countdown; // the director's count when the slot started
};

class RunWorld {
public:
    explicit RunWorld(Options o)
    {
        harness::Options h;
        h.boot_game = false;
        h.seed = o.seed;
        h.before_start = [o](rt::Engine& e) {
            rt::World& w = e.world;
            w.add_room("the_game");
            art::register_all(e.assets);
            state::register_kinds(w);
            run::register_kinds(w);
            pieces::register_kinds(w);
            if (!w.kind("autosave")) w.add<checkpoint>({.name = "autosave", .visible = false});
            // Without contents the pieces' enemies, hazards and pickups are left out.
            for (const std::string& k : content_kinds())
                if (w.kind(k))
                    continue;
                else if (o.contents)
                    w.add_data<content>({.name = k}, nullptr);
                else
                    w.add_data<left_out>({.name = k}, nullptr);
            if (o.robot && !w.kind("giga")) w.add<robot>({.name = "giga"});
            for (const char* k : {"teleporter_effect", "character_teleport_effect", "game_clear",
                                  "character_spawn", "jump_notice", "fire_notice", "music_object", "heart",
                                  "plus_button", "minus_button", "draw_number"})
                if (!w.kind(k)) w.add_data<content>({.name = k}, nullptr);
            // The arenas belong to the actors, which this world leaves out: one is set out as a
            // plain piece of its name, so the run goes on past it, or makes nothing.
            const auto& plain = *w.kind(kPlainPiece)->data_as<pieces::PieceFile>();
            for (const char* k : {"lvl_z_jorogumo", "lvl_z_kirin", "lvl_z_tanuki", "lvl_z_kappa",
                                  "lvl_z_mokumokuren", "lvl_z_oni_tank", "lvl_z_yamajiji", "lvl_z_menreiki",
                                  "lvl_z_wanyudo", "lvl_z_raijin", "lvl_z_chirizuka"})
                if (w.kind(k))
                    continue;
                else if (o.arena_pieces)
                    w.add_data<pieces::regular_piece>(
                        {.name = k, .image = plain.image, .depth = state::depth::kPiece}, plain);
                else
                    w.add_data<left_out>({.name = k}, nullptr);
        };
        game_ = std::make_unique<harness::Game>(h);
        game_->on_created([this](rt::Instance& i) {
            if (!dynamic_cast<run::slot_spawner*>(&i)) return;
            auto* d = world().first<run::lvl_marker>();
            starts.push_back({world().frame(), i.kind->name(), d ? d->countdown : -1});
        });
        world().start([o](rt::World& w) {
            state::startup(w);
            state::mc().runner_difficulty = o.difficulty;
            state::mc().dev = o.dev;
        });
    }

    harness::Game& g() { return *game_; }
    rt::World& world() { return game_->world(); }
    void run(int frames = 1) { game_->run(frames); }

    std::vector<SlotStart> starts;

private:
    std::unique_ptr<harness::Game> game_;
};

} // namespace run_world
