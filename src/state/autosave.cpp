// The checkpoint, the pause and the paid continue.
#include "art/fonts.hpp"
#include "runtime/engine.hpp"
#include "state/links.hpp"
#include "state/run_flow.hpp"

namespace state {

namespace {
constexpr int kSaveFrame = 20;   // writes the account and saves the run
constexpr int kCheckFrame = 21;  // reads the account back and ends
constexpr double kFallenY = 232; // below this line the robot is being lost: no checkpoint
constexpr double kRiseX = 152, kRiseY = 168;
constexpr double kFullTrail = 335;
const rt::Color kShadow = rt::rgb(128, 128, 128);
} // namespace

void stop_run_music()
{
    for (const char* tune : {kLevelTheme, kBossIntro, kBossTheme, kLullaby}) rt::audio().stop(tune);
}

bool buy_continue()
{
    master_controller& m = mc();
    // The count doubles with each continue and the file may hold any count: a price beyond
    // every balance is simply not affordable.
    int64_t price = 0;
    if (__builtin_mul_overflow(kContinuePrice, m.account_continues, &price)) return false;
    if (m.account_mon < price) return false;
    m.account_mon = coin_sum(m.account_mon, -price);
    m.account_continues = coin_sum(m.account_continues, m.account_continues);
    // On disk before the restore: the restored checkpoint reads both back.
    save_account();
    create_named("trans_loadgame", 0, 0);
    return true;
}

// ---------------------------------------------------------------- autosave

void autosave::on_create()
{
    ani = 0;
    continue_counter = mc().account_continues;
}

void autosave::on_step()
{
    master_controller& m = mc();
    rt::Instance* robot = first_of("giga");
    ++ani;
    // Leaving takes effect at the end of this handler: the later steps still run, and a run saved
    // in this frame still holds the checkpoint, so a continue bought on it puts the robot back.
    const bool leaving = (robot && robot->y > kFallenY) || any_of("death");
    if (ani == kSaveFrame) {
        save_account();
        rt::world().save_snapshot(kCheckpointSnapshot);
    }
    if (ani != kCheckFrame) {
        if (leaving) destroy();
        return;
    }

    // Read back: after a paid continue the file holds what the continue screen left.
    rt::IniStore& ini = rt::ini();
    ini.open(kSaveFile);
    const double mon = ini.read("account", "mon", 0);
    const double continues = ini.read("account", "continues", 1);
    ini.close();
    m.account_mon = stored_whole(mon, 0);
    m.account_continues = stored_whole(continues, 1);

    if (continue_counter != m.account_continues && robot) {
        robot->x = kRiseX;
        robot->y = kRiseY;
        auto* hp = dynamic_cast<Mended*>(robot);
        if (hp && hp->mended_value() < kFullLife) {
            each_of("lifebar", [](rt::Instance& b) {
                if (auto* trail = dynamic_cast<Mended*>(&b)) trail->mended_value() = kFullTrail;
            });
            hp->mended_value() = kFullLife;
        }
    }
    destroy();
}

void autosave::on_draw()
{
    const int font = rt::assets().font_id(art::fonts::kDefault);
    rt::draw().text(8, 8, "autosaving...", {.font = font, .color = kShadow});
    rt::draw().text(7, 7, "autosaving...", {.font = font, .color = rt::kWhite});
}

void autosave::fields(rt::Fields& f)
{
    Instance::fields(f);
    f.field("ani", ani);
    f.field("continue_counter", continue_counter);
}

// ---------------------------------------------------------------- pause_object

void pause_object::on_step()
{
    // Both may pause in one frame; the second pause only saves the same run again.
    if (rt::input().held(rt::PadButton::start)) pause();
    if (rt::input().held(rt::PadButton::select)) pause();
}

void pause_object::on_key_pressed()
{
    if (mc().desktop() && rt::input().pressed(rt::Key::escape)) pause();
    if (mc().mobile() && rt::input().pressed(rt::Key::backspace)) pause();
}

void pause_object::pause()
{
    rt::audio().play("pause_sound");
    rt::audio().set_group_gain(audio_group::kRunMusic, volume_gain(mc().options_music) / 3);
    rt::world().save_snapshot(kPauseSnapshot);
    rt::world().goto_room("pause_room");
}

} // namespace state
