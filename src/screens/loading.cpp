// The loading screen: 20 frames of the loading picture, the warm-up, 20 frames more, the fade.
#include "screens/loading.hpp"

#include "runtime/engine.hpp"
#include "screens/widgets.hpp"
#include "state/codes.hpp"
#include "state/links.hpp"
#include "state/master_controller.hpp"

namespace screens {

namespace {
constexpr int kWarmUpFrame = 20;
constexpr int kLeaveFrame = 40; // the fade's 8 frames start the run at the screen's 48th
constexpr const char* kMenuTheme = "menu_theme";
constexpr double kWordX = 264, kWordY = 72; // the word, and the jump hint under it
constexpr double kHintY = 150;
} // namespace

const std::vector<std::string>& loading_images()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v{"a01"};
        // b17 ... b77 have no image of their own to load; b07 has.
        for (int n = 1; n <= 82; ++n) {
            if (n % 10 == 7 && n != 7) continue;
            v.push_back((n < 10 ? "b0" : "b") + std::to_string(n));
        }
        for (const char* s : {"x01", "y01", "y02", "z_wanyudo", "z_oni_tank", "z_mokumokuren", "z_tanuki",
                              "z_kappa", "z_yamajijii", "z_jorogumo", "z_kirin", "z_menreiki"})
            v.emplace_back(s);
        return v;
    }();
    return names;
}

void loading_obj::on_create()
{
    rt::audio().stop_all();
    rt::audio().stop(kMenuTheme);
    ani = 0;
}

void loading_obj::on_step()
{
    rt::Audio& a = rt::audio();
    // Again every frame: nothing may start the menu theme over this screen.
    a.stop(kMenuTheme);
    ++ani;
    set_image(state::mc().desktop() ? "loading_pc" : "loading_mobile");
    image_speed = 1;
    if (ani == kWarmUpFrame) {
        a.stop_all();
        rt::Draw& d = rt::draw();
        d.flush_textures();
        // Loaded ahead without being shown, so a piece's first appearance never stalls the run.
        for (const std::string& name : loading_images()) {
            const int id = rt::assets().image_id(name);
            if (id >= 0) d.prefetch(id);
        }
        a.load_group(state::audio_group::kRunMusic);
    }
    if (ani == kLeaveFrame) state::create_named("trans_game", 0, 0);
}

void loading_obj::on_draw()
{
    draw_self();
    const state::master_controller& m = state::mc();
    heading_text(kWordX, kWordY, m.sloading);
    label_text(kWordX, kHintY, m.scont_jump_tutorial, rt::Align::center);
}

void loading_obj::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
}

void register_loading(rt::World& w)
{
    w.add<loading_obj>({.name = "loading_obj", .image = "loading_pc", .depth = state::depth::kMenuBackdrop});
    if (rt::Room* r = w.room("loading_room")) r->place("loading_obj", 0, 0);
}

} // namespace screens
