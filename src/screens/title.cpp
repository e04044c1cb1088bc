// The title sequence, frame by frame from the room's start: 60 black, 45 of cream fade (theme and
// particles start), 90 of the logo's spin, 10 of lettering, 49 more, the flash, then the prompt
// from frame 256. Nothing but Esc or Backspace (the program ends) does anything before the prompt.
#include "screens/title.hpp"

#include "art/fonts.hpp"
#include "art/names.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"

#include <algorithm>
#include <array>

namespace screens {

namespace {
constexpr const char* kMenuTheme = "menu_theme";
constexpr const char* kTitleTheme = "title_theme";
constexpr const char* kTitleSprite = "title_sprite"; // the finished title: logo and lettering

constexpr int kBlackFrames = 60;  // the blackout's ani when the music and the fade start
constexpr double kFadeStep = 2.5; // cream alpha x 100 per frame
constexpr double kFadeDone = 110; // above it (the 45th frame handler) the logo takes over
constexpr double kLogoX = 264, kLogoY = 108;
constexpr int kSpinStart = 450, kSpinStep = 5; // 90 frames of spin
constexpr int kFlashAfter = 60;                // ani_b when the flash comes, 59 frames after landing
constexpr int kLetteringStep = 10;             // alpha and scale x 100 per frame
constexpr int kFlashFrames = 2;
constexpr double kVersionX = 8, kVersionAboveBottom = 40;
constexpr double kVersionStartX = -200, kVersionStartY = -100; // off screen until its first frame
constexpr double kPromptX = 264, kPromptY = 208;
constexpr int kCycle = 40, kShown = 30;

constexpr rt::Color kCream = rt::rgb(241, 231, 197);
constexpr rt::Color kMoteBlue = rt::rgb(85, 177, 255);
constexpr rt::Color kPromptShadow = rt::rgb(55, 19, 61);

// Depths of the sequence: the covers over the logo, the lettering over the logo, motes behind.
constexpr double kBackdrop = state::depth::kMenuBackdrop;
constexpr double kMotes = state::depth::kMenuSparks;
constexpr double kLogo = state::depth::kMenuControl;
constexpr double kLettering = state::depth::kMenuLabels;
constexpr double kCovers = state::depth::kPopup;
} // namespace

// ---------------------------------------------------------------- controller

void title_controller::on_create()
{
    // Coming back to the title from a lost run silences the menus.
    rt::audio().stop(kMenuTheme);
}

void title_controller::on_key_pressed()
{
    const rt::Input& in = rt::input();
    if (in.pressed(rt::Key::escape) || in.pressed(rt::Key::backspace)) rt::world().end_program();
}

// ---------------------------------------------------------------- black, then cream

void zov_blackout::on_step()
{
    if (ani == kBlackFrames) {
        rt::audio().play(kTitleTheme);
        rt::world().create<title_fadein>(0, 0);
        rt::world().create<title_particles>(0, 0);
    }
    ++ani;
}

void zov_blackout::on_draw()
{
    state::draw_cover(rt::kBlack, 100);
}

void zov_blackout::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void title_fadein::on_create()
{
    blend = kCream;
    alpha = 0;
    ani = 0;
    enter(Phase::fading);
}

void title_fadein::on_step()
{
    alpha = ani / 100;
    if (phase() == Phase::fading) ani += kFadeStep;
    if (ani > kFadeDone && phase() == Phase::fading) {
        enter(Phase::full);
        rt::world().create<title_obj>(kLogoX, kLogoY); // removes this cover at once
        rt::world().destroy_all<zov_blackout>();
    }
}

void title_fadein::on_draw()
{
    state::draw_cover(blend, std::min(alpha, 1.0) * 100);
}

void title_fadein::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("activate", activate);
}

// ---------------------------------------------------------------- motes

void title_particles::on_create()
{
    rt::ParticleType t;
    t.image = rt::assets().image_id(art::names::kTitleParticle);
    t.size_min = 0.25;
    t.size_max = 1;
    t.color1 = kMoteBlue;
    t.color2 = rt::kWhite;
    t.mix = true;
    t.alpha_start = t.alpha_end = 0.3;
    t.life = 300;
    t.speed_min = 5;
    t.speed_max = 25;
    t.dir_min = t.dir_max = 0;
    make_system(kMotes, t);
}

void title_particles::on_step()
{
    // A vertical line left of the screen: the motes arrive already moving.
    emit(-100, 24, -100, 184, 1);
}

// ---------------------------------------------------------------- logo and lettering

void title_obj::on_create()
{
    ani = kSpinStart;
    ani_b = 0;
    enter(Phase::spinning);
    xscale = 4.5;
    yscale = 9;
    angle = 180;
    rt::world().destroy_all<title_fadein>();
}

void title_obj::on_step()
{
    if (ani > 0) {
        ani -= kSpinStep;
        xscale = ani / 100.0 + 1;
        yscale = ani / 50.0 + 1;
        angle = ani / 2.5;
    }
    if (ani <= 0 && phase() == Phase::spinning) {
        enter(Phase::landed);
        rt::world().create<title_text>(x, y);
    }
    if (ani <= 0) {
        xscale = yscale = 1;
        angle = 0;
    }
    if (phase() == Phase::landed && ++ani_b == kFlashAfter) {
        rt::world().create<title_flash>(0, 0);
        enter(Phase::flash_made);
    }
}

void title_obj::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("ani_b", ani_b);
    f.field("activate", activate);
}

void title_text::on_create()
{
    xscale = yscale = 2;
    blend = rt::kWhite;
    alpha = 0;
    ani_a = 0;
    ani_b = 200;
}

void title_text::on_step()
{
    alpha = ani_a / 100.0;
    xscale = yscale = ani_b / 100.0;
    ani_a += kLetteringStep;
    ani_b -= kLetteringStep;
    if (ani_a == 100) {
        // The finished title carries logo and lettering as one picture, so nothing jumps.
        if (title_obj* logo = rt::world().first<title_obj>()) {
            logo->set_image(kTitleSprite);
            logo->frame = 0;
            logo->image_speed = 1;
        }
        destroy();
    }
}

void title_text::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani_a", ani_a);
    f.field("ani_b", ani_b);
}

// ---------------------------------------------------------------- flash, version, prompt

void title_flash::on_create()
{
    blend = rt::kWhite;
    alpha = 1;
    ani = 0;
}

void title_flash::on_end_step()
{
    if (++ani >= kFlashFrames) {
        destroy();
        rt::world().create<copyright_block>(kVersionStartX, kVersionStartY);
        rt::world().create<intro_thingy>(kPromptX, kPromptY);
    }
}

void title_flash::on_draw()
{
    state::draw_cover(blend, alpha * 100);
}

void title_flash::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void copyright_block::on_step()
{
    myheight = rt::sys().display_height;
    x = kVersionX;
    y = myheight - kVersionAboveBottom;
}

void copyright_block::on_draw_overlay()
{
    rt::TextStyle s{.font = rt::assets().font_id(art::fonts::kMenu), .color = rt::kWhite};
    rt::draw().text(x, y, "v" + state::mc().version, s);
}

void copyright_block::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("myheight", myheight);
}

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

// ---------------------------------------------------------------- registration

void register_title(rt::World& w)
{
    w.add<title_controller>({.name = "title_controller", .visible = false});
    w.add<title_backdrop>(
        {.name = "title_backdrop", .image = art::names::kTitleBackground, .depth = kBackdrop});
    w.add<zov_blackout>({.name = "zov_blackout", .depth = kCovers});
    w.add<title_fadein>({.name = "title_fadein", .image = art::names::kCover, .depth = kCovers});
    w.add<title_particles>({.name = "title_particles", .visible = false});
    w.add<title_obj>({.name = "title_obj", .image = art::names::kTitleLogo, .depth = kLogo});
    w.add<title_text>({.name = "title_text", .image = art::names::kTitleLettering, .depth = kLettering});
    w.add<title_flash>({.name = "title_flash", .image = art::names::kCover, .depth = kCovers});
    w.add<copyright_block>({.name = "copyright_block"});
    w.add<intro_thingy>({.name = "intro_thingy", .depth = kLettering});
    if (rt::Room* r = w.room("title_room")) {
        r->place("title_backdrop", 0, 0);
        r->place("title_controller", 0, 0);
        r->place("zov_blackout", 0, 0);
    }
}

} // namespace screens
