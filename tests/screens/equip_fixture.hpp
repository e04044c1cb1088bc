// The equip screen in the real game, entered with a chosen robot and a save file of the test's
// choosing; frame 1 is the screen's first frame.
#pragma once

#include "menu_fixture.hpp"

#include "screens/equip.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace equip_fixture {

inline menu_fixture::MenuSetup main_menu(const std::string& save)
{
    menu_fixture::MenuSetup s;
    s.save = save;
    return s;
}

inline std::string with_coins(int64_t mon, const std::string& more = "")
{
    return "[account]\nmon = " + std::to_string(mon) + "\n" + more;
}

// Tutorials seen by GIGA and TERA, so the screen opens without a page.
inline const std::string kSeen = "[equipment]\ngts = 1\ntts = 1\n";

class Equip {
public:
    explicit Equip(int robot, const std::string& save = kSeen) : m_(main_menu(save))
    {
        m_.mc().player = robot;
        m_.w().goto_room("get_equipped");
        m_.g().run(1);
        m_.g().clear_sounds();
        // Every file replace from here on: one per opening of the save file. Counted on the
        // store's writer, so read only once it has written everything (replaces()).
        m_.g().engine().ini.before_rename = [this](const std::filesystem::path&) {
            ++replaces_;
            return true;
        };
    }

    menu_fixture::Menu& m() { return m_; }
    harness::Game& g() { return m_.g(); }
    rt::World& w() { return m_.w(); }
    state::master_controller& mc() { return m_.mc(); }
    rt::Instance* first(std::string_view kind) { return m_.first(kind); }
    int count(std::string_view kind) { return m_.g().count(kind); }
    int lock() { return screens::screen_lock(); }
    // Each click's save reaches the disk before the next, so no two are written as one.
    void click_on(std::string_view kind, int frames = 1)
    {
        m_.click_on(kind, frames);
        g().engine().ini.flush();
    }
    std::vector<std::string> sounds() const { return m_.sounds(); }
    void clear_sounds() { m_.g().clear_sounds(); }

    // Waits out the tutorial's decision (frame 10), so the slots answer.
    void settle() { g().run(10); }
    // Opens a slot's list and lets it grow until its entries exist.
    void open_list(screens::Slot slot)
    {
        click_on(screens::family(slot).slot_button);
        g().run(5);
    }
    // Clicks an entry and lets the details popup grow.
    void view(screens::Slot slot, int choice)
    {
        click_on(screens::family(slot).entry(choice));
        g().run(5);
    }

    bool drawn(const std::string& text, rt::Color color, double x, double y)
    {
        const auto& t = g().last_texts();
        return std::any_of(t.begin(), t.end(), [&](const rt::DrawnText& d) {
            return d.text == text && d.color == color && d.x == x && d.y == y;
        });
    }
    bool drawn(const std::string& text)
    {
        const auto& t = g().last_texts();
        return std::any_of(t.begin(), t.end(), [&](const rt::DrawnText& d) { return d.text == text; });
    }

    int replaces()
    {
        g().engine().ini.flush();
        return replaces_;
    }

private:
    int replaces_ = 0;
    menu_fixture::Menu m_;
};

} // namespace equip_fixture
