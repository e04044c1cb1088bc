// Robot select: a portrait click chooses, SELECT! goes on to the equip screen with an owned robot,
// and a robot not owned yet opens the popup that buys it for 2500 coins.
#include "screens/robot_select.hpp"

#include "art/names.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"
#include "state/robots.hpp"

#include <memory>

namespace screens {

namespace {
constexpr double kNotOwnedAlpha = 0.3;
constexpr double kBlockedAlpha = 0.3;
constexpr int kHighlightHide = 5, kHighlightCycle = 10; // 6 frames shown, 5 hidden
constexpr int kHighlightOnClick = 9;                    // shows at once at its new place
constexpr double kHighlightInset = 2;                   // its frame stands round the portrait
constexpr double kPopupX = 264, kPopupY = 148;
constexpr double kNameDx = 32, kNameDy = 72; // centred under a 64-px portrait

struct Portrait {
    int robot;
    const char* kind;
    double x, y;
};
// This one table drives registration, placement and the popup's picture. Each kind name is also
// used as an image name, so renaming a portrait means renaming its image too.
const Portrait kPortraits[] = {
    {1, "select_giga", 112, 32},  {2, "select_tera", 192, 32},   {3, "select_peta", 272, 32},
    {4, "select_zetta", 352, 32}, {5, "select_deca", 112, 128},  {6, "select_myria", 192, 128},
    {7, "select_exa", 272, 128},  {8, "select_yatto", 352, 128},
};
constexpr double kSelectX = 220, kSelectY = 248;

// Null for a number not in the table, including 0, which stands for no choice; callers must test
// the result.
const Portrait* portrait_of(int robot)
{
    for (const Portrait& p : kPortraits)
        if (p.robot == robot) return &p;
    return nullptr;
}

// The save key of robots 3 to 8 in "characters".
const char* save_key(int robot)
{
    const state::RobotFacts* r = state::robot_facts(robot);
    return r ? r->owned_key : nullptr;
}

select_chr_button* select_button()
{
    return rt::world().first<select_chr_button>();
}
} // namespace

bool robot_owned(int robot)
{
    // Answered before any flag is looked up, so no saved value can take the first two robots away.
    if (robot == 1 || robot == 2) return true;
    const int* flag = state::character_field(robot);
    return flag && *flag == 1;
}

// ---------------------------------------------------------------- controller

void select_menu_controller::on_draw()
{
    rt::world().each<select_portrait>([](select_portrait& p) {
        // The offset is half a portrait across and 8 px below it: the portrait at 112, 32 gets its
        // name centred on 144, 104.
        body_text(p.x + kNameDx, p.y + kNameDy, state::robot_name(p.robot()), rt::Align::center);
    });
    const select_chr_button* b = select_button();
    // The label waits for a choice just as the button does, whose alpha stays 0 until player is
    // above 0.
    if (b && state::mc().player > 0) button_label(*b, state::mc().smisc_a);
}

// ---------------------------------------------------------------- portraits

int select_portrait::robot() const
{
    const Portrait* p = kind->data_as<Portrait>();
    // 0 is the same value that means no choice in player, and robot_owned() refuses it.
    return p ? p->robot : 0;
}

void select_portrait::on_step()
{
    // Recomputed every frame, so a robot bought in the popup brightens without the popup having to
    // tell its portrait.
    alpha = robot_owned(robot()) ? 1 : kNotOwnedAlpha;
}

bool select_portrait::accepts_click()
{
    const select_chr_button* b = select_button();
    // The choice must hold still while the popup is open: its picture, its texts and the purchase
    // all read player afresh, so a click here would switch the robot being bought.
    return !(b && b->locked == 1);
}

void select_portrait::on_press()
{
    play_sound(kBackSound);
    if (select_highlight* h = rt::world().first<select_highlight>()) h->move_to(*this);
    // Setting player is all it takes to bring up SELECT!, which checks it in its own step.
    state::mc().player = robot();
}

// ---------------------------------------------------------------- highlight

void select_highlight::on_create()
{
    ani = 0;
    image_speed = 0;
}

void select_highlight::on_step()
{
    // Traced from a click: ani 9 becomes 10, which shows the frame and restarts at -1. The next
    // five steps, 0 to 4, keep it visible, 5 hides it, and it stays hidden through 9 until 10
    // shows it again.
    ++ani;
    if (ani == kHighlightHide) alpha = 0;
    if (ani == kHighlightCycle) {
        alpha = 1;
        ani = -1;
    }
}

void select_highlight::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void select_highlight::move_to(const rt::Instance& portrait)
{
    // The frame is shifted up and left by the inset: for the portrait at 112, 32 it stands at 110,
    // 30.
    x = portrait.x - kHighlightInset;
    y = portrait.y - kHighlightInset;
    ani = kHighlightOnClick;
}

// ---------------------------------------------------------------- SELECT!

void select_chr_button::on_create()
{
    menu_button::on_create();
    state::mc().player = 0; // every visit starts without a choice
    locked = 0;
    alpha = 0;
}

void select_chr_button::on_step()
{
    // Until a robot is chosen the alpha of 0 from on_create() stands, so the button remains
    // invisible.
    if (state::mc().player <= 0) return;
    alpha = 1;
    // Full alpha is set first and lowered only while locked, so the button brightens by itself
    // once the lock is released.
    if (locked == 1) alpha = kBlockedAlpha;
}

void select_chr_button::on_press()
{
    const int robot = state::mc().player;
    if (robot >= 1 && robot <= 8) {
        if (robot_owned(robot))
            state::create_named("trans_equip", 0, 0);
        else {
            rt::world().create<locked_message>(kPopupX, kPopupY);
            // Set at once, because the test below reads it in this same press: opening the popup
            // must not also show the pressed look or play the click.
            locked = 1;
        }
    }
    if (locked == 0) {
        show_pressed();
        play_sound(kClickSound);
    }
}

// ---------------------------------------------------------------- the unlock popup

void locked_message::block()
{
    // Locking SELECT! is enough to hold the portraits as well, since their accepts_click() reads
    // its lock.
    lock_every<select_chr_button>();
}

void locked_message::make_pieces()
{
    // Pieces are placed relative to the panel: at 264, 148 the unlock button stands at 164, 164
    // and cancel at 276, 164.
    add_piece<select_unlock_button>(x - 100, y + 16);
    add_piece<select_cancel_button>(x + 12, y + 16);
    add_piece<locked_message_txt>(x, y);
}

void locked_message_txt::on_draw()
{
    const state::master_controller& m = state::mc();
    const int robot = m.player;
    const Portrait* p = portrait_of(robot);
    if (p)
        // Half size: the popup keeps 32 px for the picture beside its text. The image is named
        // as the portrait's kind.
        rt::draw().image(rt::assets().image_id(p->kind), 0, x - 92, y - 52, 0.5, 0.5);
    name_text(x - 60, y - 58, state::robot_name(robot));
    // The tagline is a pointer to a member of the master controller, so the facts table names
    // which text to use and the text itself is read from m at drawing time.
    if (const state::RobotFacts* r = state::robot_facts(robot); r && r->tagline)
        body_text(x - 60, y - 28, m.*r->tagline);
    body_text(x - 60, y - 12, m.schar_locked);
    if (const auto* unlock = rt::world().first<select_unlock_button>()) {
        button_label(*unlock, m.smisc_e);
        price_text(unlock->x + 76, unlock->y + 32, m.cost_unlockcharacter);
    }
    if (const auto* cancel = rt::world().first<select_cancel_button>()) button_label(*cancel, m.smisc_f);
}

int64_t select_unlock_button::price() const
{
    // The same field on_draw() prints, so the price shown and the price passed to buy() cannot
    // differ.
    return state::mc().cost_unlockcharacter;
}

void select_unlock_button::on_press()
{
    state::master_controller& m = state::mc();
    const char* key = save_key(m.player);
    int* flag = state::character_field(m.player);
    // Both the save key and the flag in memory are needed to record the purchase, so a robot
    // lacking either is turned away before any coins are involved.
    if (!key || !flag) return;
    // A refused purchase returns here, without the money sound and with the popup still open.
    if (!buy(price(), {{"characters", key, flag}})) return;
    play_sound(kMoneySound);
    close_popup_of(*this);
}

void select_cancel_button::on_press()
{
    play_sound(kBackSound);
    close_popup_of(*this);
}

// ---------------------------------------------------------------- particles

void select_particles::on_create()
{
    rt::ParticleType t;
    t.size_min = 0.001;
    t.size_max = 0.015;
    t.size_grow = 0.003;
    t.color1 = rt::rgb(128, 255, 255);
    t.color2 = rt::rgb(0, 128, 255);
    t.mix = true;
    t.alpha_start = 0;
    t.alpha_end = 2;
    t.life = 100;
    t.speed_min = 5;
    t.speed_max = 15;
    t.dir_min = 0;
    t.dir_max = 350;
    make_system(state::depth::kMenuSparks, t);
}

void select_particles::on_step()
{
    // Both ends of the emitting line coincide, so the sparks start from the single point 264, 148,
    // where the popup also opens.
    emit(kPopupX, kPopupY, kPopupX, kPopupY, 3);
}

// ---------------------------------------------------------------- developer toggle

// A click would hand out every robot and then wipe them, with the balance and two loadouts;
// outside developer mode it must not exist at all.
void select_unlock::on_create()
{
    menu_button::on_create();
    // 1 means the next press gives everything, 0 that it takes everything back.
    flag = 1;
    alpha = 0;
    if (state::mc().dev != 1) destroy();
}

void select_unlock::on_step()
{
    // Checked every step too, so the toggle disappears if developer mode is switched off while it
    // exists.
    if (state::mc().dev != 1) destroy();
}

void select_unlock::on_press()
{
    state::master_controller& m = state::mc();
    const int owned = flag == 1 ? 1 : 0;
    // Starts at 3 because robot_owned() grants 1 and 2 without looking at a flag.
    for (int r = 3; r <= 8; ++r)
        if (int* f = state::character_field(r)) *f = owned;
    // The first press leaves 100000 coins and flag 0; the second falls through to empty the
    // balance, reset the two loadouts and set flag back to 1. This handler changes values in
    // memory and makes no save call.
    if (flag == 1) {
        m.account_mon = 100000;
        flag = 0;
        return;
    }
    m.account_mon = 0;
    state::Loadout& giga = m.loadout(state::Robot::giga);
    state::Loadout& tera = m.loadout(state::Robot::tera);
    giga.bs = 0, giga.ls = 1, giga.as = 0, giga.ts = 0;
    tera.bs = 0, tera.ls = 2, tera.as = 0, tera.ts = 0;
    flag = 1;
}

void select_unlock::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("flag", flag);
}

// ---------------------------------------------------------------- registration

void register_robot_select(rt::World& w)
{
    w.add<select_menu_controller>({.name = "select_menu_controller", .depth = state::depth::kMenuLabels});
    // The class's own kind is the portraits' parent, so they are found together.
    w.add<select_portrait>({.name = "select_portrait"});
    for (const Portrait& p : kPortraits)
        w.add_data<select_portrait>({.name = p.kind, .image = p.kind, .parent = "select_portrait"}, p);
    w.add<select_highlight>(
        {.name = "select_highlight", .image = "select_highlight", .depth = state::depth::kMenuHighlight});
    w.add<select_chr_button>({.name = "select_chr_button", .image = "select_blank"});
    // The popup's kinds are only registered, not placed in the room: the panel is created by a
    // press on SELECT!, and the panel then makes its pieces.
    w.add<locked_message>(
        {.name = "locked_message", .image = art::names::kPopupPanel, .depth = state::depth::kPopup});
    w.add<select_unlock_button>(
        {.name = "select_unlock_button", .image = "select_blank", .depth = state::depth::kPopup});
    w.add<select_cancel_button>(
        {.name = "select_cancel_button", .image = "select_blank", .depth = state::depth::kPopup});
    w.add<locked_message_txt>({.name = "locked_message_txt", .depth = state::depth::kPopupText});
    w.add<select_particles>({.name = "select_particles", .visible = false});
    w.add<select_unlock>({.name = "select_unlock", .image = "back_block"});
    if (rt::Room* r = w.room("select")) {
        r->place("select_menu_controller", 0, 0);
        r->place("select_particles", 0, 0);
        for (const Portrait& p : kPortraits) r->place(p.kind, p.x, p.y);
        // Off screen until a portrait is chosen.
        r->place("select_highlight", -200, -200);
        r->place("select_chr_button", kSelectX, kSelectY);
    }
}

} // namespace screens
