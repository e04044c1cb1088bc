// The level menu: the tile chooses the old city, and a difficulty leads to the loading screen.
#include "screens/level_menu.hpp"

#include "state/codes.hpp"
#include "state/master_controller.hpp"

#include <string>

namespace screens {

namespace {
constexpr double kTileX = 96, kTileY = 72;
constexpr double kNameDx = -8, kNameDy = 64, kNamePitch = 8;
constexpr double kLockedX = 96, kLockedY = 168; // the next level's place, not open yet
constexpr double kButtonsX = 332, kFirstButtonY = 76, kButtonPitch = 32;
constexpr double kLockedAlpha = 0.5;

// One row per difficulty button. Registration, placement, the label and the press all work from
// the row, so the buttons need no class of their own.
struct Difficulty {
    const char* kind;
    const char* image;
    // A pointer to member, so the text is read from the master controller at each draw instead of
    // being fixed when the table is built.
    std::string state::master_controller::*label;
    int value; // runner_difficulty
};
const Difficulty kDifficulties[] = {
    {"select_lvl_easy", "easy_block", &state::master_controller::sdif_a, 1},
    {"select_lvl_medium", "medium_block", &state::master_controller::sdif_b, 2},
    {"select_lvl_hard", "hard_block", &state::master_controller::sdif_c, 3},
    {"select_lvl_endless", "select_blank", &state::master_controller::sdif_d, 4},
};
} // namespace

// ---------------------------------------------------------------- controller

void level_menu_controller::on_draw()
{
    const state::master_controller& m = state::mc();
    if (const auto* tile = rt::world().first<select_oldcity>()) {
        body_text(tile->x + kNameDx, tile->y + kNameDy, m.slvl_a_linea);
        body_text(tile->x + kNameDx, tile->y + kNameDy + kNamePitch, m.slvl_a_lineb);
    }
    // The buttons are transparent until the tile is clicked, but their labels are drawn here and
    // not by them, so alpha alone would leave the words standing on an empty screen.
    if (m.runner_lvl <= 0) return;
    rt::world().each<select_lvl_button>([&](select_lvl_button& b) {
        if (const Difficulty* d = b.kind->data_as<Difficulty>()) button_label(b, m.*d->label);
    });
}

// ---------------------------------------------------------------- the tile

void select_oldcity::on_press()
{
    play_sound(kBackSound);
    // This is the signal the rest of the screen waits for: the buttons' on_step and accepts_click
    // and the controller's on_draw all test runner_lvl. A second click writes the same 1 and
    // changes nothing more.
    state::mc().runner_lvl = 1;
    if (auto* h = rt::world().first<level_highlight>()) h->move_to(*this);
}

// ---------------------------------------------------------------- difficulties

int select_lvl_button::difficulty() const
{
    const Difficulty* d = kind->data_as<Difficulty>();
    // 0 stands for a kind without a row, such as the plain select_lvl_button; the rows themselves
    // run from 1 to 4.
    return d ? d->value : 0;
}

void select_lvl_button::on_create()
{
    menu_button::on_create();
    state::mc().runner_lvl = 0; // every visit starts without a level chosen
    // Hidden by alpha and not left out of the room, so the instance goes on stepping and on_step
    // can show it once a level is chosen.
    alpha = 0;
}

void select_lvl_button::on_step()
{
    if (state::mc().runner_lvl > 0) alpha = 1;
}

// Alpha only hides the button, so the click has to be refused separately. This screen writes 0 and
// 1 to runner_lvl, and for both this test agrees with the one in on_step.
bool select_lvl_button::accepts_click()
{
    return state::mc().runner_lvl != 0;
}

void select_lvl_button::on_press()
{
    // Stored before the transition is asked for, so the choice is already in place when the screen
    // is left.
    state::mc().runner_difficulty = difficulty();
    leave_to("trans_loading");
}

void level_locked::on_create()
{
    blend = rt::kWhite;
    alpha = kLockedAlpha;
}

// ---------------------------------------------------------------- registration

void register_level_menu(rt::World& w)
{
    w.add<level_menu_controller>({.name = "level_menu_controller", .depth = state::depth::kMenuLabels});
    w.add<select_oldcity>({.name = "select_oldcity", .image = "select_oldcity"});
    w.add<level_highlight>(
        {.name = "level_highlight", .image = "level_highlight", .depth = state::depth::kMenuHighlight});
    w.add<select_lvl_button>({.name = "select_lvl_button", .image = "select_blank"});
    for (const Difficulty& d : kDifficulties)
        w.add_data<select_lvl_button>({.name = d.kind, .image = d.image, .parent = "select_lvl_button"}, d);
    w.add<level_locked>({.name = "level_locked", .image = "level_locked"});
    // The kinds above are registered even when the world has no such room; only the placing is
    // skipped.
    if (rt::Room* r = w.room("runner_levels")) {
        r->place("level_menu_controller", 0, 0);
        r->place("select_oldcity", kTileX, kTileY);
        r->place("level_highlight", -200, -200); // off screen until the tile is chosen
        // Table order is the order from top to bottom: y is 76, 108, 140 and 172.
        double y = kFirstButtonY;
        for (const Difficulty& d : kDifficulties) {
            r->place(d.kind, kButtonsX, y);
            y += kButtonPitch;
        }
        r->place("level_locked", kLockedX, kLockedY);
    }
}

} // namespace screens
