// The shared menu pieces: button looks, the blocked and unaffordable guards, popups, purchases,
// the back buttons and the pointer, in the real game with small fixture controls where needed.
#include "menu_fixture.hpp"

#include "screens/widgets.hpp"
#include "state/links.hpp"

#include <gtest/gtest.h>

using menu_fixture::Menu;
using menu_fixture::MenuSetup;

namespace {

// Fixture controls: a confirm control, a popup that blocks it with a close button over it, and
// a price button, each counting what it accepted.
struct test_confirm : rt::Object<test_confirm, screens::confirm_button> {
    // Static, so the count belongs to the type and outlives an instance or a whole Menu;
    // register_fixtures sets it back to zero.
    inline static int presses = 0;
    void on_press() override { ++presses; }
};
struct test_close : rt::Object<test_close, screens::menu_button> {
    // Passes itself, so the popup to close is found from the piece that was pressed, with no
    // pointer kept here.
    void on_press() override { screens::close_popup_of(*this); }
};
struct test_popup : rt::Object<test_popup, screens::popup_panel> {
    // Reaches the test_confirm controls that exist when it runs; one created later is not locked
    // by this popup.
    void block() override { lock_every<test_confirm>(); }
    // The offset is relative to the popup: one at (264, 52) puts its close button at (220, 40),
    // exactly where the tests create the confirm control.
    void make_pieces() override { add_piece<test_close>(x - 44, y - 12); }
};
struct test_price : rt::Object<test_price, screens::price_button> {
    inline static int presses = 0;
    // The balances in the price test sit around this number: 2500 is just enough, 2499 is one
    // short.
    int64_t price() const override { return 2500; }
    void on_press() override { ++presses; }
};

// Handed to the fixture through MenuSetup::register_more, so the test types are known to the world
// before a test creates them.
void register_fixtures(rt::Engine& e)
{
    e.world.add<test_confirm>({.name = "test_confirm", .image = "select_blank"});
    e.world.add<test_close>({.name = "test_close", .image = "select_blank"});
    e.world.add<test_popup>({.name = "test_popup", .image = "popup_panel"});
    e.world.add<test_price>({.name = "test_price", .image = "select_blank"});
    // Without this reset a press counted in one case would carry over to the next, and the checks
    // for exactly 0 or 1 would depend on test order.
    test_confirm::presses = test_price::presses = 0;
}

MenuSetup with_fixtures(std::string room = "play", std::string save = "")
{
    MenuSetup s;
    s.room = std::move(room);
    s.save = std::move(save);
    s.register_more = register_fixtures;
    return s;
}

// The image a button was drawn with in the last frame, by name, and its frame.
std::pair<std::string, int> drawn_look(Menu& m, const rt::Instance& b)
{
    // The button's draw command is recognised by its position and image name, so the button must
    // not have moved since the last frame was drawn. The comparison is exact, and the first match
    // wins.
    for (const rt::DrawCmd& c : m.g().engine().draw.world())
        if (c.type == rt::DrawCmd::Type::image && c.x == b.x && c.y == b.y && c.image >= 0) {
            const rt::Image* im = m.g().engine().assets.image(c.image);
            // A prefix match, so that both select_blank and select_blank_hover count as the
            // button's own image while other images drawn at the same point are passed over.
            if (im && im->name.rfind("select_blank", 0) == 0) return {im->name, c.frame};
        }
    // Frame -1 matches no expected look, so a button that was not drawn fails the test instead of
    // passing as frame 0.
    return {"", -1};
}

} // namespace

TEST(MenuButton, LookFollowsPointerAndClick)
{
    struct Case {
        const char* what;
        rt::Platform platform;
        bool mouse_over, click;
        const char* image;
        int frame;
        double speed;
    };
    const Case cases[] = {
        {"rest", rt::Platform::desktop, false, false, "select_blank", 0, 0},
        {"hover", rt::Platform::desktop, true, false, "select_blank_hover", 0, 0},
        {"pressed", rt::Platform::desktop, true, true, "select_blank", 1, 0.5},
        {"no hover on phones", rt::Platform::mobile, true, false, "select_blank", 0, 0},
        {"pressed by a tap", rt::Platform::mobile, true, true, "select_blank", 1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuSetup s;
        s.platform = c.platform;
        Menu m(s);
        auto [x, y] = m.centre_of("options_button");
        // (10, 10) is the resting place for the pointer in the case that must not hover.
        m.g().mouse_move(c.mouse_over ? x : 10, c.mouse_over ? y : 10);
        if (c.click)
            c.platform == rt::Platform::mobile ? m.touch_on("options_button") : m.click_on("options_button");
        else
            m.g().run(1);
        rt::Instance* b = m.first("options_button");
        auto [image, frame] = drawn_look(m, *b);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(frame, c.frame);
        EXPECT_DOUBLE_EQ(b->image_speed, c.speed);
    }
}

TEST(MenuButton, PopupGrowsThenItsButtonClosesItOverTheControlItBlocks)
{
    Menu m(with_fixtures());
    // Created before the popup, whose lock must find it; the lock is expected straight after
    // creation, before a frame has run.
    auto* confirm = m.w().create<test_confirm>(220, 40);
    auto* popup = m.w().create<test_popup>(264, 52); // its close button lands on the confirm control
    EXPECT_EQ(confirm->locked, 1);
    EXPECT_DOUBLE_EQ(popup->yscale, 0);
    // One entry per frame: the first still shows 0, then the scale gains 0.2 a frame, reaches 1 in
    // the sixth and stays there in the seventh. The close button is thus already present while the
    // scale reads 0.8.
    const double scales[] = {0, 0.2, 0.4, 0.6, 0.8, 1, 1};
    for (int f = 1; f <= 7; ++f) {
        SCOPED_TRACE(f);
        m.g().run(1);
        EXPECT_NEAR(popup->yscale, scales[f - 1], 1e-9);
        EXPECT_EQ(m.g().count("test_close"), f >= 5 ? 1 : 0); // made in the 5th frame handler
    }
    m.g().run(1);
    EXPECT_NEAR(confirm->alpha, 0.3, 1e-9);
    auto [cx, cy] = m.centre_of("test_close");
    // Makes the click below meaningful: if the point were outside the confirm control, zero
    // presses would prove nothing about the lock.
    EXPECT_TRUE(rt::covers_point(confirm->shape(), cx, cy));
    // One click: the confirm control, made first, sees the lock; the close button then clears it.
    m.click_on("test_close");
    EXPECT_EQ(test_confirm::presses, 0);
    EXPECT_EQ(m.g().count("test_popup"), 0);
    EXPECT_EQ(m.g().count("test_close"), 0);
    EXPECT_EQ(confirm->locked, 0);
    EXPECT_DOUBLE_EQ(confirm->alpha, 1);
    // Reuses the saved point, since the close button it was measured from is gone. The same spot
    // now reaches the unlocked confirm control.
    m.g().click(cx, cy);
    m.g().run(1);
    EXPECT_EQ(test_confirm::presses, 1);
}

TEST(MenuButton, APopupClosesOnlyThePiecesItMadeAndLetsGoOnlyOfWhatItLocked)
{
    Menu m(with_fixtures());
    auto* covered = m.w().create<test_confirm>(220, 40);
    m.w().create<test_popup>(264, 52);
    m.g().run(6); // grown, its close button made
    // Made after the popup: a control another popup keeps locked, and a close button of the same
    // kind that is not this popup's.
    auto* later = m.w().create<test_confirm>(40, 240);
    // Set by hand to stand for another popup's lock. If closing unlocked every control of the
    // type, this would drop to 0.
    later->locked = 1;
    rt::Instance* stray = m.w().create<test_close>(40, 200);
    // The id is kept so that the check after the click looks the instance up instead of reading
    // through a pointer that may no longer be valid.
    const int64_t stray_id = stray->id;
    m.click_on("test_close");
    EXPECT_EQ(m.g().count("test_popup"), 0);
    EXPECT_EQ(covered->locked, 0);
    EXPECT_EQ(later->locked, 1) << "it never locked this one";
    EXPECT_NE(m.w().find(stray_id), nullptr) << "the other close button is not a piece of it";
}

TEST(MenuButton, PriceIsDimmedAtCreationAndCheckedAtTheClick)
{
    struct Case {
        int64_t at_creation, at_click;
        double alpha;
        bool accepted;
    };
    const Case cases[] = {
        {2500, 2500, 1, true},    // exactly enough
        {2499, 2499, 0.5, false}, // one short
        {2499, 2500, 0.5, true},  // dim for life, but the balance of the click decides
        {9000, 100, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at_creation);
        Menu m(with_fixtures());
        // Must come before create, because the dimming is decided there; the second assignment
        // then changes the balance without changing the alpha. With 2499 then 2500 the button
        // stays at 0.5 and still accepts the press.
        m.mc().account_mon = c.at_creation;
        auto* b = m.w().create<test_price>(220, 40);
        m.mc().account_mon = c.at_click;
        m.click_on("test_price");
        EXPECT_DOUBLE_EQ(b->alpha, c.alpha);
        EXPECT_EQ(test_price::presses, c.accepted ? 1 : 0);
    }
}

TEST(Purchase, TakesThePriceOnlyWhenAffordableAndSavesTheThingThenTheBalance)
{
    struct Case {
        int64_t balance;
        bool bought;
        int64_t after;
    };
    // At 2500 the balance goes to exactly 0, at 2499 it is left alone, and 100000 - 2500 leaves
    // 97500.
    const Case cases[] = {{2500, true, 0}, {2499, false, 2499}, {100000, true, 97500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        Menu m;
        m.mc().account_mon = c.balance;
        EXPECT_EQ(screens::buy(2500, {{"characters", "zetta", &m.mc().characters_zetta}}), c.bought);
        EXPECT_EQ(m.mc().account_mon, c.after);
        EXPECT_EQ(m.mc().characters_zetta, c.bought ? 1 : 0);
        if (c.bought) {
            EXPECT_EQ(m.g().saved("characters", "zetta"), 1);
            EXPECT_EQ(m.g().saved("account", "mon"), static_cast<double>(c.after));
            const std::string text = m.g().save_text();
            // Position in the file stands for the order of saving. The two checks above make sure
            // both keys are there, as a missing one would give npos and make this comparison
            // meaningless.
            EXPECT_LT(text.find("zetta"), text.find("mon"));
        } else {
            // A refused purchase must not write even an unchanged balance; the Menu starts with no
            // save file, so its absence shows this.
            EXPECT_FALSE(m.g().save_exists());
        }
    }
}

TEST(BackButtons, GoBackByEachInputOnItsPlatform)
{
    using P = rt::Platform;
    // When lands equals room, the input is expected to do nothing on that platform.
    struct Case {
        const char* what;
        P platform;
        const char* room;
        std::function<void(Menu&)> act;
        const char* lands;
    };
    // The inner lambda copies k, because the outer call has returned by the time act runs.
    auto key = [](rt::Key k) { return [k](Menu& m) { m.g().press(k); }; };
    auto pad = [](Menu& m) { m.g().press(rt::PadButton::select); };
    auto click = [](Menu& m) {
        auto [x, y] = m.centre_of("back_button");
        m.g().click(x, y);
    };
    const Case cases[] = {
        {"click", P::desktop, "select", click, "play"},
        {"Esc on desktop", P::desktop, "select", key(rt::Key::escape), "play"},
        {"Backspace on desktop", P::desktop, "select", key(rt::Key::backspace), "select"},
        {"Backspace on phones", P::mobile, "select", key(rt::Key::backspace), "play"},
        {"Esc on phones", P::mobile, "select", key(rt::Key::escape), "select"},
        {"pad Select", P::desktop, "select", pad, "play"},
        {"pad Select on phones", P::mobile, "select", pad, "play"},
        {"back a room from the equip screen", P::desktop, "get_equipped", key(rt::Key::escape), "select"},
        {"to the menu from the shop", P::desktop, "shop_room", key(rt::Key::escape), "play"},
        {"to the menu from options", P::mobile, "options_room", key(rt::Key::backspace), "play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuSetup s;
        s.platform = c.platform;
        s.room = c.room;
        Menu m(s);
        c.act(m);
        m.g().run(1);
        // Converted to std::string so that the texts are compared, not the pointers.
        if (std::string(c.lands) != c.room) {
            EXPECT_EQ(m.sounds(), std::vector<std::string>{"click_sound"});
            EXPECT_EQ(m.leads_to(), c.lands);
        } else {
            // Gives an unwanted room change time to finish, so that it would show in the room
            // name.
            m.g().run(12);
            EXPECT_EQ(m.g().room(), c.room);
            EXPECT_TRUE(m.sounds().empty());
        }
    }
}

TEST(BackButtons, HeldSelectGoesBackOnceAndPlayHasNoWayBack)
{
    MenuSetup s;
    s.room = "select";
    Menu m(s);
    // Held, not pressed: over five frames the button stays down, and one trans_back with one sound
    // shows that going back answers the press and does not repeat.
    m.g().hold(rt::PadButton::select);
    m.g().run(5);
    EXPECT_EQ(m.g().count("trans_back"), 1);
    EXPECT_EQ(m.sounds().size(), 1u);

    Menu menu;
    EXPECT_EQ(menu.g().count("back_button") + menu.g().count("back_menu_button"), 0);
    menu.g().press(rt::Key::escape);
    menu.g().run(12);
    EXPECT_EQ(menu.g().room(), "play");
    // Esc in the play room must not end the game either.
    EXPECT_FALSE(menu.g().engine().world.ended());
}

TEST(Pointer, ArrowsAndPadMoveItAndTheMouseWinsOnlyOverArrows)
{
    struct Case {
        const char* what;
        std::vector<rt::Key> keys;
        std::vector<rt::PadButton> pads;
        bool mouse_button;
        double x, y;
        int mouse;
    };
    // Key and pad cases start from (100, 100) and move 6 px per axis in the one frame: left and up
    // together give (94, 94). The mouse cases land on (300, 200).
    const Case cases[] = {
        {"follows the mouse", {}, {}, false, 300, 200, 1},
        {"arrows, diagonals combine", {rt::Key::left, rt::Key::up}, {}, false, 94, 94, 0},
        {"pad", {}, {rt::PadButton::down, rt::PadButton::right}, false, 106, 106, 0},
        {"arrow with a mouse button: the mouse", {rt::Key::right}, {}, true, 300, 200, 1},
        {"pad with a mouse button: the pad", {}, {rt::PadButton::up}, true, 100, 94, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m;
        auto* p = m.first("mousie");
        ASSERT_NE(p, nullptr);
        // This first frame settles the pointer at (100, 100). The mouse then jumps far away in the
        // same frame as the keys or pad act, so the final position tells which input won.
        m.g().mouse_move(100, 100);
        m.g().run(1);
        m.g().mouse_move(300, 200);
        for (rt::Key k : c.keys) m.g().hold(k);
        for (rt::PadButton b : c.pads) m.g().hold(b);
        if (c.mouse_button) m.g().hold(rt::MouseButton::right);
        m.g().run(1);
        EXPECT_DOUBLE_EQ(p->x, c.x);
        EXPECT_DOUBLE_EQ(p->y, c.y);
        // Starts at a value no case expects, so a number that was never read cannot pass for 0 or
        // 1.
        double mouse = -1;
        rt::read_number(*p, "mouse", mouse);
        EXPECT_EQ(mouse, c.mouse);
    }
    MenuSetup phone;
    phone.platform = rt::Platform::mobile;
    Menu m(phone);
    EXPECT_EQ(m.g().count("mousie"), 0);
}
