// What every menu screen is built from: buttons, popups, the pointer, the back buttons, the text
// styles, the menu sounds and purchases. A screen file holds only its own kinds on top of these.
//
// A button is a kind whose class derives from menu_button (or confirm_button / price_button):
//
//   struct shop_button : rt::Object<shop_button, menu_button> {
//       void on_press() override { leave_to("trans_shop"); } // creates the transition, pressed look, click
//   };
//   w.add<shop_button>({.name = "shop_button", .image = "select_blank"});
//
// The runtime delivers a left or touch release over the image to every control under it, in
// creation order, before the frame handlers, even at alpha 0. menu_button::on_click runs the guards
// (accepts_click, and for choosing controls the screen already leaving) and then on_press.
// Buttons draw no label: the screen's controller or its popup's _txt object calls button_label().
//
// A popup is a kind deriving from popup_panel: on_create blocks what it covers (lock() on the
// confirm controls), make_pieces() creates its buttons and its _txt object through add_piece()
// once it has grown (from its 5th frame handler). The button that closes it plays its sound and
// calls popup_of(*this)->close(), which removes the pieces and the panel and lets go of the locks.
//
// A purchase: if (buy(price, {{"characters", "peta", &mc().characters_peta}})) ...; it checks the
// price against the balance at that moment, sets the flags, lowers the balance and saves the keys
// and then "account"/"mon".
//
// Rooms: register_widgets already places, in every menu room, the backdrop, the back button
// (back_button to the room before in the room order, back_menu_button to the main menu), mousie
// and mon_count, as its table says; a screen places only its own kinds.
#pragma once

#include "runtime/engine.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace screens {

// ---- sounds
inline constexpr const char* kClickSound = "click_sound";   // leading on, confirming, back
inline constexpr const char* kBackSound = "back_sound";     // choosing within a screen, closing a popup
inline constexpr const char* kSelectSound = "select_sound"; // leaving the title, continues, pause
inline constexpr const char* kMoneySound = "mn_sound";      // coins spent or paid
void play_sound(const char* name);

// ---- where the shared pieces stand
inline constexpr double kMonCountX = 508, kMonCountY = 12; // the coin counter, as in a run
inline constexpr double kBackX = 8, kBackY = 264;          // a back button, bottom left

// ---- text styles: each draws the shadow, then the text
void button_label(const rt::Instance& button, const std::string& text); // centred on the button
// The button-label style anywhere: white over #410C62 one pixel down and right.
void label_text(double x, double y, const std::string& text, rt::Align align = rt::Align::left,
                double alpha = 1);
// A popup's message in the label style, centred and wrapped at text_line with text_space.
void message_text(double x, double y, const std::string& text);
inline constexpr rt::Color kItemCream = rt::rgb(242, 232, 198); // item names
// Descriptions, names under portraits, messages; wrapped at text_line with text_space when wrap.
void body_text(double x, double y, const std::string& text, rt::Align align = rt::Align::left,
               bool wrap = false, rt::Color color = rt::kWhite);
void name_text(double x, double y, const std::string& text); // popup robot name
void item_text(double x, double y, const std::string& text, rt::Align align = rt::Align::left,
               rt::Color color = kItemCream);
// Centred; its shadow `shadow` px down and right (the clear screen's heading pops it further).
void heading_text(double x, double y, const std::string& text, double shadow = 2);
// "(" + price + "x )", its right end at x, with the coin 20 px left of that end.
void price_text(double right_x, double y, int64_t price);

// ---- buttons
struct menu_button : rt::Object<menu_button, rt::Instance> {
    // Choosing controls (portraits, list entries) ignore clicks once a leading control has started
    // the screen's room transition, so the choice the next screen reads cannot change on the way.
    bool choosing = false;
    // Leading controls (the ways off a screen) ignore clicks once another one has started the
    // screen's room transition; a repeat of the one that did is still taken.
    bool leading = false;

    void on_create() override;
    void on_click() final;
    void on_draw() override;

    // The click's guard; a refused click does nothing at all: no sound, no pressed look.
    virtual bool accepts_click() { return true; }
    virtual void on_press() {}

    // Frame 1 at animation speed 0.5: blinks until the room changes.
    void show_pressed();
    bool pressed() const { return image_speed != 0; }
    // Desktop only: the mouse over an enabled, resting button lights it.
    bool hovered() const;
    // Creates the transition, shows the pressed look and plays click_sound.
    void leave_to(std::string_view transition);
};

// A confirm control that popups block: alpha 1, or 0.3 while `locked`; clicks ignored while locked.
struct confirm_button : rt::Object<confirm_button, menu_button> {
    int locked = 0;
    void on_step() override;
    bool accepts_click() override { return locked != 1; }
    void fields(rt::Fields& f) override;
};

// A confirm control that stays on its screen after a click: the pressed look lasts `ani` frames.
struct staying_button : rt::Object<staying_button, confirm_button> {
    int ani = 0;
    void on_step() override;
    void fields(rt::Fields& f) override;
    void show_pressed_briefly(); // pressed look for kStayPressedFrames frames
};
inline constexpr int kStayPressedFrames = 10;

// A button with a price: dimmed to 0.5 at creation when the price is above the balance; a click
// counts only when the price is affordable at that moment.
struct price_button : rt::Object<price_button, menu_button> {
    void on_create() override;
    bool accepts_click() override;
    virtual int64_t price() const { return 0; }
};

// The two back buttons: a click, gamepad Select going down, Esc on desktop, Backspace on phones.
// They have no lock: they work while a popup is open.
struct back_button : rt::Object<back_button, menu_button> {
    void on_key_pressed() override;
    void on_step() override;
    void on_press() override;
    virtual const char* transition() const { return "trans_back"; }
};
struct back_menu_button : rt::Object<back_menu_button, back_button> {
    const char* transition() const override { return "trans_play"; }
};

// ---- popups
struct popup_panel : rt::Object<popup_panel, rt::Instance> {
    double ani = 0; // growth, 0 to 1 in steps of 0.2
    int flag = 0;   // 1 once grown and its pieces made

    void on_create() override;
    void on_step() override;
    void fields(rt::Fields& f) override;

    virtual void block() {}       // locks what the popup covers
    virtual void make_pieces() {} // its buttons and its _txt object
    // Its pieces go, the controls it locked are let go, and then the panel itself.
    void close();
    bool holds(const rt::Instance& piece) const;

protected:
    template <class T> T* add_piece(double x, double y)
    {
        T* piece = rt::world().create<T>(x, y);
        pieces_.push_back(piece->id);
        return piece;
    }
    // For pieces that are rows of a shared class, told apart by name.
    rt::Instance* add_piece(std::string_view kind, double x, double y);
    void lock(confirm_button& control);
    template <class T> void lock_every()
    {
        rt::world().each<T>([this](T& control) { lock(control); });
    }
    // Lets go of what it locked; a popup whose lock another one shares may keep it.
    virtual void release();

private:
    std::vector<int64_t> pieces_, locked_;
};

// The open popup a button or text belongs to, or nullptr.
popup_panel* popup_of(const rt::Instance& piece);
// Closes the popup a piece belongs to, if it is still open.
void close_popup_of(const rt::Instance& piece);
// Whether a leading control has started a room transition (fade-ins do not count).
bool screen_leaving();

// ---- the pointer for keyboard and gamepad play on desktop
struct mousie : rt::Object<mousie, rt::Instance> {
    int mouse = 1; // 1 follows the mouse, 0 moved by the arrows or the pad
    void on_create() override;
    void on_key_held() override;
    void on_mouse() override;
    void on_step() override;
    void fields(rt::Fields& f) override;
};

// A white overlay at alpha 0.33 over what cannot be had yet.
struct select_locked : rt::Object<select_locked, rt::Instance> {
    void on_create() override;
};

// An object that owns one particle system of one type (sparks, motes): made in on_create through
// make_system, fed by emit; the system lives until a transition clears every system.
struct menu_particles : rt::Object<menu_particles, rt::Instance> {
    int system = -1, type = -1;
    void make_system(double depth, const rt::ParticleType& t);
    void emit(double x1, double y1, double x2, double y2, int n);
    void fields(rt::Fields& f) override;
};

// Every menu room's background.
struct menu_backdrop : rt::Object<menu_backdrop, rt::Instance> {};

// ---- purchases
struct OwnedKey {
    const char* section;
    const char* key;
    int* field; // set to 1 on purchase; nullptr writes the key without a field
};
// Buys with the balance of this moment: false (and nothing changed) when the price is above it.
// Otherwise sets each field to 1, lowers account_mon and saves the keys, then "account"/"mon", in one
// replace of the file.
bool buy(int64_t price, std::initializer_list<OwnedKey> items);

void register_widgets(rt::World& w);

} // namespace screens
