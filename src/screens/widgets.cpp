// Buttons, popups, the pointer, the back buttons, the text styles and purchases shared by every menu.
#include "screens/widgets.hpp"

#include "art/fonts.hpp"
#include "art/names.hpp"
#include "runtime/math.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"
#include "state/transitions.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace screens {

namespace {
constexpr double kPressedSpeed = 0.5; // the pressed look blinks between its two frames
// Being under 1, this value and the 0.5 below also switch off hovered(), so a dimmed button does
// not light up under the mouse.
constexpr double kBlockedAlpha = 0.3;
constexpr double kUnaffordableAlpha = 0.5;
constexpr double kLockedOverlayAlpha = 0.33;
constexpr double kPopupStep = 0.2; // a popup is grown after five frame handlers
constexpr double kPointerStep = 6;
constexpr double kCoinGap = 20; // the price's coin stands in the gap before ")"
constexpr double kTextWrap = -1;

constexpr rt::Color kLabelShadow = rt::rgb(65, 12, 98);
constexpr rt::Color kBodyShadow = rt::rgb(131, 69, 91);

int font(const char* name)
{
    return rt::assets().font_id(name);
}

// The style comes in by value, so recolouring it here does not reach the caller. The shadow goes
// first so that the text covers it: with off 2 at (100, 50) the shadow is drawn at (102, 52) and
// the text at (100, 50).
void shadowed(double x, double y, double off, const std::string& text, rt::TextStyle s, rt::Color shadow,
              rt::Color color)
{
    s.color = shadow;
    rt::draw().text(x + off, y + off, text, s);
    s.color = color;
    rt::draw().text(x, y, text, s);
}

// The twin is found by name alone: "back_block" looks for "back_block_hover". An id below 0 means
// there is none, and twin may be overwritten even then, so read it only when the result is true.
bool has_hover_twin(int image, int& twin)
{
    const rt::Image* im = rt::assets().image(image);
    if (!im) return false;
    twin = rt::assets().image_id(im->name + "_hover");
    return twin >= 0;
}
} // namespace

void play_sound(const char* name)
{
    rt::audio().play(name);
}

// ---------------------------------------------------------------- text styles

void button_label(const rt::Instance& button, const std::string& text)
{
    // The label fades with its button, so a dimmed button reads as one.
    label_text(button.x + 44, button.y + 8, text, rt::Align::center, button.alpha);
}

void label_text(double x, double y, const std::string& text, rt::Align align, double alpha)
{
    rt::TextStyle s{.font = font(art::fonts::kMenu), .alpha = alpha, .align = align};
    shadowed(x, y, 1, text, s, kLabelShadow, rt::kWhite);
}

void message_text(double x, double y, const std::string& text)
{
    const state::master_controller& m = state::mc();
    rt::TextStyle s{.font = font(art::fonts::kMenu), .align = rt::Align::center};
    s.wrap = m.text_line;
    s.line_height = m.text_space;
    shadowed(x, y, 1, text, s, kLabelShadow, rt::kWhite);
}

// Without wrap, line_height keeps the style's default; text_line and text_space are read on each
// call, so a change to them shows at the next draw.
void body_text(double x, double y, const std::string& text, rt::Align align, bool wrap, rt::Color color)
{
    rt::TextStyle s{.font = font(art::fonts::kMenu), .align = align};
    if (wrap) {
        const state::master_controller& m = state::mc();
        s.wrap = m.text_line;
        s.line_height = m.text_space;
    } else {
        s.wrap = kTextWrap;
    }
    shadowed(x, y, 1, text, s, kBodyShadow, color);
}

void name_text(double x, double y, const std::string& text)
{
    rt::TextStyle s{.font = font(art::fonts::kName)};
    shadowed(x, y, 2, text, s, kBodyShadow, rt::kWhite);
}

void item_text(double x, double y, const std::string& text, rt::Align align, rt::Color color)
{
    rt::TextStyle s{.font = font(art::fonts::kMenu), .align = align};
    shadowed(x, y, 1, text, s, kBodyShadow, color);
}

void heading_text(double x, double y, const std::string& text, double shadow)
{
    rt::TextStyle s{.font = font(art::fonts::kHeading), .align = rt::Align::center};
    shadowed(x, y, shadow, text, s, kLabelShadow, rt::kWhite);
}

// A price of 250 gives "(250x )". The text is right-aligned, so the coin's place depends only on
// right_x and stays in the gap however many digits the price has.
void price_text(double right_x, double y, int64_t price)
{
    rt::TextStyle s{.font = font(art::fonts::kMenu), .color = rt::kWhite, .align = rt::Align::right};
    // Appended in place: GCC 12 warns falsely (-Wrestrict) on a one-letter literal plus a string.
    std::string label = "(";
    label += std::to_string(price);
    label += "x )";
    rt::draw().text(right_x, y, label, s);
    rt::draw().image(rt::assets().image_id(art::names::kCoinIcon), 0, right_x - kCoinGap, y);
}

// ---------------------------------------------------------------- buttons

void menu_button::on_create()
{
    frame = 0;
    // Speed 0 is also what pressed() takes for a resting button, so a button that animates on its
    // own would count as pressed.
    image_speed = 0;
}

// The header makes this final, so a derived button changes its behaviour through accepts_click()
// and on_press(). The transition guards come first, and accepts_click() is asked only when the
// screen is not held by them.
void menu_button::on_click()
{
    if (choosing && screen_leaving()) return;
    // A button that started the transition through leave_to() has speed 0.5, so pressed() lets its
    // repeat through; another leading button is still at 0 and is refused.
    if (leading && !pressed() && screen_leaving()) return;
    if (!accepts_click()) return;
    on_press();
}

// Only the drawing switches to the twin. The button's own image stays as it is, so the name lookup
// keeps starting from the plain name on the next frame.
void menu_button::on_draw()
{
    int twin = -1;
    if (hovered() && has_hover_twin(image, twin)) {
        rt::draw().image(twin, 0, x, y, xscale, yscale, angle, blend, alpha);
        return;
    }
    draw_self();
}

void menu_button::show_pressed()
{
    frame = 1;
    image_speed = kPressedSpeed;
}

// This reads the input's mouse position, not the place of mousie, so moving the pointer by arrows
// or pad does not light a button here.
bool menu_button::hovered() const
{
    if (!state::mc().desktop() || pressed() || alpha < 1) return false;
    const rt::Input& in = rt::input();
    return rt::covers_point(shape(), in.mouse_x(), in.mouse_y());
}

// There is no guard in here: on_click() has already applied them for a click. Other callers, such
// as the back button's key and pad handlers, reach it without those checks.
void menu_button::leave_to(std::string_view transition)
{
    state::create_named(transition, 0, 0);
    show_pressed();
    play_sound(kClickSound);
}

void confirm_button::on_step()
{
    // The alpha is worked out afresh on every step, so unlocking needs only locked = 0, and an
    // alpha set from elsewhere lasts until the next step.
    alpha = 1;
    if (locked == 1) alpha = kBlockedAlpha;
}

void confirm_button::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("locked", locked);
}

void staying_button::on_step()
{
    // The parent's step has to be called by hand, or a locked staying button would keep its full
    // alpha.
    confirm_button::on_step();
    // A click sets ani to 10; the tenth step brings it to 0 and the eleventh to -1, which ends the
    // look. From then on every step resets the frame and speed, so a pressed look shown without
    // setting ani is gone at the next step.
    if (--ani < 0) {
        frame = 0;
        image_speed = 0;
    }
}

void staying_button::fields(rt::Fields& f)
{
    confirm_button::fields(f);
    f.field("ani", ani);
}

void staying_button::show_pressed_briefly()
{
    // A further click sets the count back to the full length instead of adding to it.
    ani = kStayPressedFrames;
    show_pressed();
}

void price_button::on_create()
{
    menu_button::on_create();
    // price() is asked during creation, so an override must be able to answer by then. A price
    // equal to the balance is affordable, here as in accepts_click() and buy().
    if (price() > state::mc().account_mon) alpha = kUnaffordableAlpha;
}

bool price_button::accepts_click()
{
    return price() <= state::mc().account_mon;
}

// ---------------------------------------------------------------- back buttons

void back_button::on_key_pressed()
{
    const rt::Input& in = rt::input();
    const bool desktop = state::mc().desktop();
    if ((desktop && in.pressed(rt::Key::escape)) || (!desktop && in.pressed(rt::Key::backspace))) on_press();
}

void back_button::on_step()
{
    // Once per press of Select, however long it is held.
    if (rt::input().pressed(rt::PadButton::select)) on_press();
}

void back_button::on_press()
{
    // transition() is virtual, so back_menu_button changes the destination and inherits the click,
    // key and pad handling.
    leave_to(transition());
}

// ---------------------------------------------------------------- popups

void popup_panel::on_create()
{
    ani = 0;
    flag = 0;
    xscale = 1;
    // Full width and no height: the panel unfolds vertically. block() runs now, not when the panel
    // is grown, so the covered controls are already locked during the growth.
    yscale = 0;
    block();
}

void popup_panel::on_step()
{
    // The height is taken before ani grows, so it lags one step: the first five steps show 0, 0.2,
    // 0.4, 0.6 and 0.8. The fifth also brings ani to 1 and makes the pieces, and the sixth shows
    // full height.
    yscale = ani;
    if (flag == 0) ani += kPopupStep;
    if (rt::ge(ani, 1) && flag == 0) {
        ani = 1;
        // The flag stops both the growth and this branch, so the pieces are made once.
        flag = 1;
        make_pieces();
    }
}

void popup_panel::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("flag", flag);
}

rt::Instance* popup_panel::add_piece(std::string_view kind, double x, double y)
{
    rt::Instance* piece = state::create_named(kind, x, y);
    // An unknown result is handed on as null and not recorded, so callers must check it. Ids are
    // kept rather than pointers, so a piece destroyed earlier is simply not found by close().
    if (piece) pieces_.push_back(piece->id);
    return piece;
}

void popup_panel::lock(confirm_button& control)
{
    control.locked = 1;
    locked_.push_back(control.id);
}

void popup_panel::release()
{
    // Controls that no longer exist are skipped. Once the list is cleared, a second release does
    // nothing.
    for (int64_t id : locked_)
        if (auto* control = rt::world().find_as<confirm_button>(id)) control->locked = 0;
    locked_.clear();
}

void popup_panel::close()
{
    for (int64_t id : pieces_)
        if (rt::Instance* piece = rt::world().find(id)) piece->destroy();
    // With the list empty, holds() is false for every piece, so popup_of() no longer finds this
    // panel through them.
    pieces_.clear();
    release();
    destroy();
}

bool popup_panel::holds(const rt::Instance& piece) const
{
    return std::find(pieces_.begin(), pieces_.end(), piece.id) != pieces_.end();
}

popup_panel* popup_of(const rt::Instance& piece)
{
    // Asked on a click only. Some popups are kinds of another parent (a list is a sel_parent), so
    // the kind of popup_panel does not list them all.
    for (rt::Instance* i : rt::world().all())
        if (auto* p = dynamic_cast<popup_panel*>(i); p && p->holds(piece)) return p;
    return nullptr;
}

void close_popup_of(const rt::Instance& piece)
{
    // A piece whose popup has already let go of it gets null here, and nothing happens.
    if (popup_panel* p = popup_of(piece)) p->close();
}

bool screen_leaving()
{
    // Transitions are data kinds of one class with no kind of its own to ask for.
    for (rt::Instance* i : rt::world().all())
        if (const auto* t = dynamic_cast<const state::transition*>(i))
            if (t->def().then != state::TransitionDef::Then::vanish) return true;
    return false;
}

// ---------------------------------------------------------------- pointer

void mousie::on_create()
{
    mouse = 1;
    // The room table places the pointer whatever the device, so it removes itself on phones.
    if (state::mc().mobile()) destroy();
}

void mousie::on_key_held()
{
    const rt::Input& in = rt::input();
    const struct {
        rt::Key key;
        double dx, dy;
    } arrows[] = {
        {rt::Key::left, -1, 0}, {rt::Key::right, 1, 0}, {rt::Key::up, 0, -1}, {rt::Key::down, 0, 1}};
    // Directions add up: right and up together move it by (6, -6), left and right cancel out.
    // Clearing mouse keeps on_step() from pulling the pointer back to the mouse.
    for (const auto& a : arrows)
        if (in.held(a.key)) {
            mouse = 0;
            x += a.dx * kPointerStep;
            y += a.dy * kPointerStep;
        }
}

void mousie::on_mouse()
{
    const rt::Input& in = rt::input();
    // Moving the mouse is not enough to take the pointer back from the arrows or pad; a button has
    // to be held.
    if (in.held(rt::MouseButton::left) || in.held(rt::MouseButton::right) || in.held(rt::MouseButton::middle))
        mouse = 1;
}

void mousie::on_step()
{
    const rt::Input& in = rt::input();
    const struct {
        rt::PadButton button;
        double dx, dy;
    } pad[] = {{rt::PadButton::up, 0, -1},
               {rt::PadButton::down, 0, 1},
               {rt::PadButton::right, 1, 0},
               {rt::PadButton::left, -1, 0}};
    // The pad is read before the mouse is followed, so a held direction clears mouse in time and
    // its movement is not overwritten in the same step.
    for (const auto& p : pad)
        if (in.held(p.button)) {
            mouse = 0;
            x += p.dx * kPointerStep;
            y += p.dy * kPointerStep;
        }
    if (mouse == 1) {
        x = in.mouse_x();
        y = in.mouse_y();
    }
}

void mousie::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("mouse", mouse);
}

void select_locked::on_create()
{
    blend = rt::kWhite;
    alpha = kLockedOverlayAlpha;
}

void menu_particles::make_system(double depth, const rt::ParticleType& t)
{
    rt::Particles& p = rt::particles();
    // The type is created inside the system, so the system must come first. Both ids are -1 until
    // then, so call this before emit().
    system = p.create_system(depth);
    type = p.create_type(system, t);
}

void menu_particles::emit(double x1, double y1, double x2, double y2, int n)
{
    rt::particles().burst(system, type, x1, y1, x2, y2, n);
}

void menu_particles::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("system", system);
    f.field("type", type);
}

// ---------------------------------------------------------------- purchases

namespace {
// The things bought, then the balance, in one replace of the file: never half a purchase on disk.
void save_keys(std::initializer_list<OwnedKey> items, int64_t balance)
{
    std::vector<rt::IniStore::Entry> entries;
    for (const OwnedKey& k : items) entries.push_back({k.section, k.key, 1});
    // For a 300 coin purchase from a balance of 1000, the entries are each item's key with 1 and
    // then "account"/"mon" with 700.
    entries.push_back({"account", "mon", static_cast<double>(balance)});
    rt::ini().write_all(state::kSaveFile, entries);
}
} // namespace

// Whether an item is already owned is not asked here, so callers decide that first. A price equal
// to the balance is accepted and leaves 0.
bool buy(int64_t price, std::initializer_list<OwnedKey> items)
{
    state::master_controller& m = state::mc();
    if (price > m.account_mon) return false;
    for (const OwnedKey& k : items)
        if (k.field) *k.field = 1;
    m.account_mon -= price;
    // The balance must be lowered before this call, since the value passed is the one written to
    // the file.
    save_keys(items, m.account_mon);
    return true;
}

// ---------------------------------------------------------------- registration

void register_widgets(rt::World& w)
{
    // Parent kinds first: every button is a menu_button.
    w.add<menu_button>({.name = "menu_button", .image = "select_blank"});
    w.add<confirm_button>({.name = "confirm_button", .image = "select_blank"});
    w.add<staying_button>({.name = "staying_button", .image = "select_blank"});
    w.add<price_button>({.name = "price_button", .image = "select_blank"});
    w.add<back_button>({.name = "back_button", .image = "back_block"});
    w.add<back_menu_button>({.name = "back_menu_button", .image = "back_block"});
    w.add<popup_panel>(
        {.name = "popup_panel", .image = art::names::kPopupPanel, .depth = state::depth::kPopup});
    w.add<mousie>({.name = "mousie", .image = art::names::kPointer, .depth = state::depth::kPointer});
    w.add<select_locked>(
        {.name = "select_locked", .image = art::names::kMenuOverlay, .depth = state::depth::kLockedOverlay});
    w.add<menu_particles>({.name = "menu_particles"});
    w.add<menu_backdrop>({.name = "menu_backdrop",
                          .image = art::names::kMenuBackground,
                          .depth = state::depth::kMenuBackdrop});

    // What each menu room holds of the shared pieces; the screens place their own controls after.
    struct RoomKit {
        const char* room;
        bool backdrop;
        const char* back; // nullptr: no way back (the main menu, so Esc twice never quits)
        bool pointer, coins;
    };
    static const RoomKit kKits[] = {
        {"play", true, nullptr, true, true},
        {"select", true, "back_button", true, true},
        {"get_equipped", true, "back_button", true, true},
        {"runner_levels", true, "back_button", false, false},
        {"continue_room", true, nullptr, true, true}, // the pointer lights the click fields
        {"clear_room", true, nullptr, true, true},
        {"pause_room", true, nullptr, true, false},
        {"passcode_room", true, "back_menu_button", false, false},
        {"options_room", true, "back_menu_button", false, false},
        {"shop_room", true, "back_menu_button", false, false},
    };
    for (const RoomKit& k : kKits) {
        rt::Room* r = w.room(k.room);
        // The rooms must be in the world before this function runs: a row whose room is not found
        // is skipped without a message.
        if (!r) continue;
        if (k.backdrop) r->place("menu_backdrop", 0, 0);
        if (k.back) r->place(k.back, kBackX, kBackY);
        if (k.pointer) r->place("mousie", 0, 0);
        // Unlike the other pieces placed here, mon_count is not registered by this function.
        if (k.coins) r->place("mon_count", kMonCountX, kMonCountY);
    }
}

} // namespace screens
