// The passcode screen: a ball click applies the colour in use (the same colour again empties it),
// ENTER opens the popup whose text decides the outcome at its creation, five frames later, from the
// 36 digits the grid spells row by row. The promotional code pays its coins once per save file.
#include "screens/passcode.hpp"

#include "art/names.hpp"
#include "state/codes.hpp"
#include "state/master_controller.hpp"

#include <string>

namespace screens {

namespace {
using mc_t = state::master_controller;

constexpr int kPromoCoins = 500;
constexpr int kBlue = 1, kOrange = 2;
constexpr char kRows[] = "abcdef";
constexpr int kColumns = 6;

// The grid: a1 top left, rows down, columns across.
constexpr double kGridX = 168, kGridY = 32, kPitch = 30;
constexpr double kChooserX = 384, kBlueY = 92, kOrangeY = 132;
constexpr double kEnterX = 168, kClearX = 272, kButtonsY = 224;
constexpr double kPopupX = 264, kPopupY = 148;
constexpr double kOkDx = -44, kOkDy = 16;
constexpr double kMessageDy = -32;

struct Ball {
    int row, column; // 0 to 5
};
// Registration, room placement and the controller's lookup all build kind names here, so the three
// agree as long as none spells a name by hand. Row 1, column 2 gives "passcode_b3"; the printed
// column is one higher than the index. The row must stay within 0 to 5, the letters kRows holds.
std::string ball_kind(int row, int column)
{
    return std::string("passcode_") + kRows[row] + std::to_string(column + 1);
}

struct Chooser {
    int colour;
    const char* chosen; // the image while this colour is in use
    const char* other;
};
const Chooser kBlueChooser{kBlue, "ball_blue_hl", "ball_blue"};
const Chooser kOrangeChooser{kOrange, "ball_orange_hl", "ball_orange"};

passcode_parent* controller()
{
    return rt::world().first<passcode_parent>();
}

// The grid keeps no lock of its own: it follows ENTER's, which the popup sets in block(). With no
// ENTER in the room the grid counts as open.
bool grid_locked()
{
    const passcode_enter* e = rt::world().first<passcode_enter>();
    return e && e->locked == 1;
}
} // namespace

// ---------------------------------------------------------------- controller

void passcode_parent::on_create()
{
    // Blue agrees with the images the choosers are registered with: blue highlighted, orange
    // plain.
    ball_select = kBlue;
}

void passcode_parent::on_step()
{
    // In the order a1 ... a6, b1 ... f6, whatever order the balls were made in.
    code_imput.clear();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // A missing kind or ball still adds a '0', so the string is always 36 characters long
            // and the ball at (r, c) sits at index r * 6 + c. An orange b3 puts '2' at index 8.
            const rt::Kind* k = rt::world().kind(ball_kind(r, c));
            const auto* b = k ? static_cast<const passcode_ball_parent*>(rt::world().first(*k)) : nullptr;
            code_imput += static_cast<char>('0' + (b ? b->flag : 0));
        }
}

void passcode_parent::on_draw()
{
    const mc_t& m = state::mc();
    if (const auto* e = rt::world().first<passcode_enter>()) button_label(*e, m.smisc_g);
    if (const auto* c = rt::world().first<passcode_clear>()) button_label(*c, m.smisc_h);
}

void passcode_parent::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ball_select", ball_select);
    f.field("code_imput", code_imput);
}

// ---------------------------------------------------------------- balls

void passcode_ball_parent::on_create()
{
    menu_button::on_create();
    flag = 0;
}

void passcode_ball_parent::on_step()
{
    static constexpr const char* kLooks[] = {"ball_blank", "ball_blue", "ball_orange"};
    // A flag outside 0 to 2 shows the blank ball instead of indexing past the three looks.
    set_image(flag >= 0 && flag <= 2 ? kLooks[flag] : kLooks[0]);
}

bool passcode_ball_parent::accepts_click()
{
    return !grid_locked();
}

void passcode_ball_parent::on_press()
{
    play_sound(kBackSound);
    const passcode_parent* p = controller();
    const int c = p ? p->ball_select : kBlue;
    // With orange (2) in use, an empty ball goes 0 to 2 and a second click takes it back to 0,
    // while a blue ball goes straight from 1 to 2. The image follows in on_step(), the digit in
    // the controller's next step.
    flag = flag == c ? 0 : c;
}

void passcode_ball_parent::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("flag", flag);
}

// ---------------------------------------------------------------- choosers

void passcode_chooser::on_step()
{
    const Chooser* ch = kind->data_as<Chooser>();
    const passcode_parent* p = controller();
    // Compared anew each frame, so choosing one colour also takes the highlight off the other
    // chooser without the two knowing each other.
    if (ch && p) set_image(p->ball_select == ch->colour ? ch->chosen : ch->other);
}

void passcode_chooser::on_press()
{
    const Chooser* ch = kind->data_as<Chooser>();
    play_sound(kSelectSound);
    if (passcode_parent* p = controller(); p && ch) p->ball_select = ch->colour;
}

// ---------------------------------------------------------------- ENTER and CLEAR

void passcode_enter::on_press()
{
    // The press compares nothing itself. It only creates the panel; the check runs when
    // passcode_message_txt, one of the panel's pieces, is created.
    rt::world().create<passcode_message>(kPopupX, kPopupY);
    show_pressed_briefly();
    play_sound(kClickSound);
}

void passcode_clear::on_press()
{
    // Only the balls are emptied: the colour in use stays, and code_imput turns to 36 zeros at the
    // controller's next step.
    rt::world().each<passcode_ball_parent>([](passcode_ball_parent& b) { b.flag = 0; });
    show_pressed_briefly();
    play_sound(kClickSound);
}

// ---------------------------------------------------------------- the popup

void passcode_message::block()
{
    // CLEAR needs a lock of its own because its press writes the flags directly, without asking
    // the balls' accepts_click().
    lock_every<passcode_clear>();
    lock_every<passcode_enter>(); // and through it the balls
}

void passcode_message::make_pieces()
{
    add_piece<passcode_message_ok_button>(x + kOkDx, y + kOkDy);
    // The position is irrelevant here, since on_draw() places the text from the panel's own
    // coordinates.
    add_piece<passcode_message_txt>(0, 0);
}

void passcode_message_txt::on_create()
{
    code = Outcome::invalid;
    const passcode_parent* p = controller();
    // The whole string must match, so one wrong ball, or no controller at all, leaves the outcome
    // at invalid. The text compared is the one the controller built in its latest step.
    if (!p || p->code_imput != state::kPromoPasscode) return;
    mc_t& m = state::mc();
    if (m.passcode_212211022112120221122112201212211221 == 0) {
        code = Outcome::granted;
        // Raised in memory as well as in the save, so entering the code again in the same session
        // ends in the used branch.
        m.passcode_212211022112120221122112201212211221 = 1;
        m.account_mon = state::coin_sum(m.account_mon, kPromoCoins);
        // The marker and the new balance go out in one call. A stored balance without its marker
        // would let the code pay again, and a marker without the balance would lose the coins.
        state::save_values({{"passcodes", std::string(state::kPromoPasscode), 1},
                            {"account", "mon", static_cast<double>(m.account_mon)}});
    } else {
        code = Outcome::used;
    }
}

void passcode_message_txt::on_draw()
{
    const passcode_message* panel = rt::world().first<passcode_message>();
    if (!panel) return;
    const mc_t& m = state::mc();
    const std::string& text = code == Outcome::granted ? m.spasscode_212211022112120221122112201212211221
                              : code == Outcome::used  ? m.spasscode_used
                                                       : m.spasscode_error;
    // With the panel at its creation point 264, 148 the text is drawn at 264, 116.
    message_text(panel->x, panel->y + kMessageDy, text);
    if (const auto* ok = rt::world().first<passcode_message_ok_button>()) button_label(*ok, m.smisc_b);
}

void passcode_message_txt::fields(rt::Fields& f)
{
    Instance::fields(f);
    if (code != Outcome::granted) {
        f.field("code", code);
        return;
    }
    // A success is exposed as text through a local copy, because the constant itself cannot be
    // written to. If the copy comes back changed, the outcome drops to invalid, so granted never
    // stands beside another code.
    std::string accepted(state::kPromoPasscode);
    f.field("code", accepted);
    if (accepted != state::kPromoPasscode) code = Outcome::invalid;
}

void passcode_message_ok_button::on_press()
{
    play_sound(kBackSound);
    close_popup_of(*this);
}

// ---------------------------------------------------------------- registration

void register_passcode(rt::World& w)
{
    namespace depth = state::depth;
    w.add<passcode_parent>({.name = "passcode_parent", .depth = depth::kMenuLabels});
    w.add<passcode_ball_parent>({.name = "passcode_ball_parent", .image = "ball_blank"});
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < kColumns; ++c)
            w.add_data<passcode_ball_parent>(
                {.name = ball_kind(r, c), .image = "ball_blank", .parent = "passcode_ball_parent"},
                Ball{r, c});
    w.add<passcode_chooser>({.name = "passcode_chooser", .image = "ball_blue"});
    w.add_data<passcode_chooser>(
        {.name = "passcode_blue", .image = "ball_blue_hl", .parent = "passcode_chooser"}, kBlueChooser);
    w.add_data<passcode_chooser>(
        {.name = "passcode_orange", .image = "ball_orange", .parent = "passcode_chooser"}, kOrangeChooser);
    w.add<passcode_enter>({.name = "passcode_enter", .image = "select_blank"});
    w.add<passcode_clear>({.name = "passcode_clear", .image = "select_blank"});
    w.add<passcode_message>(
        {.name = "passcode_message", .image = art::names::kPopupPanel, .depth = depth::kPopup});
    w.add<passcode_message_txt>({.name = "passcode_message_txt", .depth = depth::kPopupText});
    w.add<passcode_message_ok_button>(
        {.name = "passcode_message_ok_button", .image = "select_blank", .depth = depth::kPopup});

    rt::Room* room = w.room("passcode_room");
    // Without the room only the placement is skipped; the kinds above stay registered.
    if (!room) return;
    room->place("passcode_parent", 0, 0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < kColumns; ++c)
            room->place(ball_kind(r, c), kGridX + c * kPitch, kGridY + r * kPitch);
    room->place("passcode_blue", kChooserX, kBlueY);
    room->place("passcode_orange", kChooserX, kOrangeY);
    room->place("passcode_enter", kEnterX, kButtonsY);
    room->place("passcode_clear", kClearX, kButtonsY);
}

} // namespace screens
