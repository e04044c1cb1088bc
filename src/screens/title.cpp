// The title prompt: blinks in a 40-frame cycle and starts the game on Space, a click or Start.
#include "screens/title.hpp"

#include "art/fonts.hpp"
#include "screens/widgets.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"

namespace screens {

namespace {
constexpr int kCycle = 40, kShown = 30;
constexpr double kPromptX = 264, kPromptY = 208;
constexpr rt::Color kPromptShadow = rt::rgb(55, 19, 61);
} // namespace

void intro_thingy::on_create()
{
    ani = 0;
}

void intro_thingy::on_key_pressed()
{
    if (rt::input().pressed(rt::Key::space)) start_game();
}

void intro_thingy::on_mouse()
{
    std::array<rt::Input::Release, rt::kTouchPoints + 1> releases;
    if (rt::input().releases(releases) > 0) start_game();
}

void intro_thingy::on_step()
{
    if (rt::input().pressed(rt::PadButton::start)) start_game();
    if (++ani == kCycle) ani = 0;
}

void intro_thingy::on_draw()
{
    if (ani >= kShown) return;
    const state::master_controller& m = state::mc();
    rt::TextStyle s{.font = rt::assets().font_id(art::fonts::kName), .align = rt::Align::center};
    const std::string& text = m.mobile() ? m.sintro_mb : m.sintro_pc;
    s.color = kPromptShadow;
    rt::draw().text(x + 2, y + 2, text, s);
    s.color = rt::kWhite;
    rt::draw().text(x, y, text, s);
}

void intro_thingy::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

// Each trigger makes its own transition; the room changes once all the same.
void intro_thingy::start_game()
{
    play_sound(kSelectSound);
    state::create_named("trans_play", 0, 0);
}

void register_title(rt::World& w)
{
    w.add<intro_thingy>({.name = "intro_thingy"});
    // Until the opening sequence is built, the prompt stands on the title from the first frame.
    if (rt::Room* r = w.room("title_room")) {
        r->place("intro_thingy", kPromptX, kPromptY);
    }
}

} // namespace screens
