// The boss framing: intro, banners, flash, life readout and the shared steps of every defeat.
#include "actors/bosses/boss.hpp"

#include "art/fonts.hpp"
#include "art/names.hpp"
#include "player/robot.hpp"
#include "run/level_piece.hpp"
#include "run/targets.hpp"
#include "runtime/engine.hpp"
#include "runtime/fields.hpp"
#include "runtime/math.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

#include <algorithm>
#include <cmath>

namespace actors {

namespace {
// Frames a boss fight from both ends. At the start, bossintro sets the music, sends in two banners
// that run on their own counters, and goes. At the end, pay_reward() gives the coins and the
// flash, fade_out() darkens what is left of the boss a step per frame, and release_arena() finds
// the arena by id and tells it the fight is won.
constexpr double kCentreX = 264, kBannerY = 148;
constexpr double kBandFromX = -200, kBandToX = 900;
// The name starts 728 - 264 = 464 from the centre, as far as the band does from -200, so at equal
// speed both arrive together.
constexpr double kNameFromX = 728, kNameToX = -300;
constexpr int kLeaveAt = 45; // the banners hold at the centre for 44 frames
constexpr double kBandAlpha = 0.66;

constexpr int kFlashFrames = 130; // fully white while above 100
constexpr double kCoverAcross = 33, kCoverDown = 20;

constexpr rt::Color kHpShadow = rt::rgb(70, 112, 134);

} // namespace

// ---- what the fights reach

rt::Instance* robot()
{
    return rt::world().first<player::giga>();
}

void play(std::string_view sound)
{
    rt::audio().play(sound);
}

void blow_up(rt::Instance& shot, std::string_view sound, Offset boom)
{
    constexpr int kReach = 18;
    play(sound);
    // Moved before the explosion is placed, so that the offset counts from the point of contact;
    // the shot is destroyed last because its position is still read.
    shot.move_contact_any(180, kReach);
    state::create_named("explosion_mid", shot.x + boom.dx, shot.y + boom.dy);
    shot.destroy();
}

// ---- music and intro

bool death_fading()
{
    return state::any_of("death");
}

void start_fight_intro()
{
    if (death_fading()) return;
    rt::world().create<bossintro>(0, 0);
}

void bossintro::on_create()
{
    state::music_object::set(state::Music::boss_fight);
    rt::world().create<bossintro_bg>(kBandFromX, kBannerY);
    rt::world().create<bossintro_txt>(kNameFromX, kBannerY);
    // It has no work after this handler; the banners hold all the state they need.
    destroy();
}

// ---- banners

void banner::on_step()
{
    if (flag == 0) rt::step_toward(x, y, kCentreX, kBannerY, sp);
    // Still true while the banner leaves, since it moves on past the centre, so ani keeps counting
    // and stays at or above kLeaveAt.
    if (dir > 0 ? x >= kCentreX : x <= kCentreX) {
        flag = 1;
        ++ani;
    }
    if (ani >= kLeaveAt) rt::step_toward(x, y, exit, kBannerY, sp);
}

void banner::on_outside_room()
{
    // The banners start far out on either side, so leaving the room counts only once the centre
    // has been reached.
    if (flag == 1) destroy();
}

void banner::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("flag", flag);
    f.field("ani", ani);
    f.field("sp", sp);
    f.field("dir", dir);
    f.field("exit", exit);
}

void bossintro_bg::on_create()
{
    alpha = kBandAlpha;
    dir = 1;
    exit = kBandToX;
}

void bossintro_txt::on_create()
{
    dir = -1;
    exit = kNameToX;
    // The arena in play names the boss; two of one arena name nobody.
    BossStage::Banner shown{nullptr, -1};
    // Walks all level pieces and keeps the banner of the highest rank. Starting at rank -1 lets
    // the first row, rank 0, win too. An arena without a boss has no image and is passed over; if
    // nothing is found, the kind's own image stays.
    rt::world().each<run::lvl_parent>([&](run::lvl_parent& p) {
        const auto* stage = dynamic_cast<const BossStage*>(&p);
        if (!stage || rt::world().count(*p.kind) != 1) return;
        if (const BossStage::Banner b = stage->banner(); b.image && b.rank > shown.rank) shown = b;
    });
    if (shown.image) {
        set_image(shown.image);
        frame = 0;
        image_speed = 1;
    }
}

// ---- flash and readout

void white_out::on_create()
{
    ani = kFlashFrames;
    blend = rt::kWhite;
    alpha = 1;
    xscale = kCoverAcross;
    yscale = kCoverDown;
}

void white_out::on_step()
{
    --ani;
    // From 130 down to 100 the quotient is capped at 1; after that it falls with the counter, so
    // 50 gives half white.
    alpha = std::min(1.0, ani / 100.0);
    xscale = kCoverAcross;
    yscale = kCoverDown;
    if (ani <= 0) destroy();
}

void white_out::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void boss_hp::on_draw_overlay()
{
    const run::boss_parent* part = rt::world().first<run::boss_parent>();
    if (!part) return;
    const double hp = part->hp;
    rt::TextStyle style;
    style.font = rt::assets().font_id(art::fonts::kDigits);
    style.color = kHpShadow;
    // Rounded up, so a part with 0.2 life left shows 1 and not 0.
    const std::string text = std::to_string(static_cast<long long>(std::ceil(hp)));
    // The shadow goes first, one pixel right and down, so that the white digits cover it.
    rt::draw().text(33, 33, text, style);
    style.color = rt::kWhite;
    rt::draw().text(32, 32, text, style);
}

// ---- the defeat sequence

void pay_reward(const rt::Instance& part, Offset coins, std::optional<Offset> star, int coin_count)
{
    state::music_object::set(state::Music::silent);
    for (int i = 0; i < coin_count; ++i)
        state::create_named("mon_boss", part.x + coins.dx, part.y + coins.dy);
    // Without a star offset no explosion is made; the flash comes either way.
    if (star) state::create_named("explosion_boss", part.x + star->dx, part.y + star->dy);
    rt::world().create<white_out>(0, 0);
}

// The caller owns the counter, which goes on below zero, so the result stays true in later frames
// while the alpha is held at 0. From 100 with end 40 it first returns true on the 60th call, at
// alpha 0.4.
bool fade_out(rt::Instance& part, int& alph, int end)
{
    --alph;
    part.blend = rt::kBlack;
    part.alpha = std::max(0, alph) / 100.0;
    return alph <= end;
}

bool boss_piece::fade(int end)
{
    return fade_out(*this, alph, end);
}

void boss_piece::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("alph", alph);
}

rt::Instance* ArenaLink::arena() const
{
    // An id of 0 means no arena was ever handed over, and it is not looked up.
    return arena_id ? rt::world().find(arena_id) : nullptr;
}

void ArenaLink::release_arena() const
{
    // arena() gives a plain instance, so the cast finds its BossStage side; a missing arena ends
    // as nullptr and nothing is called.
    if (auto* stage = dynamic_cast<BossStage*>(arena())) stage->boss_beaten();
}

void register_framing(rt::World& w)
{
    w.add<bossintro>({.name = "bossintro", .visible = false});
    w.add<bossintro_bg>({.name = "bossintro_bg", .image = "bossintro_bg", .depth = kDepthBanner});
    // One less than the band's depth, so that the name is drawn over it.
    w.add<bossintro_txt>({.name = "bossintro_txt", .image = "bossintro_txt", .depth = kDepthBanner - 1});
    w.add<white_out>({.name = "white_out", .image = art::names::kCover, .depth = kDepthFlash});
    w.add<boss_hp>({.name = "boss_hp"});
}

} // namespace actors
