// What every fight shares: the intro and its banners, the flash, the defeat's reward and fade.
#include "actors/bosses/boss.hpp"
#include "actors/bosses/boss_run.hpp"

#include <gtest/gtest.h>

namespace {

using boss_run::BossRun;

TEST(BossFraming, TheIntroStartsTheBossMusicAndTheBannersCrossInStep)
{
    BossRun r;
    // The intro removes itself while it is being created, so no frame runs before the checks: the
    // music state and both banners must be there as soon as create returns.
    r.w().create<actors::bossintro>(0, 0);
    EXPECT_EQ(r.count("bossintro"), 0) << "gone within its creation";
    ASSERT_NE(r.music(), nullptr);
    EXPECT_EQ(r.music()->boss, 1);
    EXPECT_EQ(r.music()->boss_flag, 1);
    auto* band = r.w().first<actors::bossintro_bg>();
    auto* name = r.w().first<actors::bossintro_txt>();
    ASSERT_NE(band, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(band->x, -200);
    EXPECT_DOUBLE_EQ(name->x, 728);
    // The banners move 30 px a frame from opposite sides: 15 frames take the band from -200 to 250
    // and the name from 728 to 278. A full 16th step would carry them past each other, to 280 and
    // 248, so it is cut to 14 px and both stop at 264.
    r.g.run(15);
    EXPECT_DOUBLE_EQ(band->x, 250);
    EXPECT_DOUBLE_EQ(name->x, 278);
    EXPECT_EQ(band->flag + name->flag, 0);
    r.g.run(1); // the 16th frame: 15 steps of 30 and one of 14
    EXPECT_DOUBLE_EQ(band->x, 264);
    EXPECT_DOUBLE_EQ(name->x, 264);
    EXPECT_EQ(band->flag, 1);
    EXPECT_EQ(name->flag, 1);
    EXPECT_EQ(band->ani, 1);
    r.g.run(43);
    EXPECT_DOUBLE_EQ(band->x, 264) << "held for 44 frames";
    EXPECT_DOUBLE_EQ(name->x, 264);
    r.g.run(1);
    EXPECT_DOUBLE_EQ(band->x, 294) << "the band leaves to the right";
    EXPECT_DOUBLE_EQ(name->x, 234) << "the name to the left";
    r.g.run(40);
    EXPECT_EQ(r.count("bossintro_bg"), 0);
    EXPECT_EQ(r.count("bossintro_txt"), 0);
}

TEST(BossFraming, TheNameBannerNamesTheOneArenaInPlay)
{
    struct Case {
        std::vector<const char*> arenas;
        const char* image;
    };
    const Case cases[] = {
        {{"lvl_z_jorogumo"}, "jorogumo_txt"},
        {{"lvl_z_kirin"}, "kirin_txt"},
        {{"lvl_z_oni_tank"}, "onitank_txt"},
        {{"lvl_z_raijin"}, "bossintro_txt"},                   // no row: the default stays
        {{"lvl_z_wanyudo", "lvl_z_menreiki"}, "menreiki_txt"}, // the last row that holds
        {{"lvl_z_kirin", "lvl_z_kirin"}, "bossintro_txt"},     // two of one arena: not exactly one
    };
    for (const Case& c : cases) {
        BossRun r;
        // The arenas must stand before the banner is created: its image is compared straight after
        // creation, with no frame in between, so it is chosen from what is there at that moment.
        for (const char* a : c.arenas) r.w().create(a, 900, -32);
        auto* name = r.w().create<actors::bossintro_txt>(728, 148);
        EXPECT_EQ(name->image, r.g.engine().assets.image_id(c.image)) << c.image;
    }
}

TEST(BossFraming, TheFlashIsWhiteForThirtyFramesAndGoneInItsHundredAndThirtieth)
{
    BossRun r;
    auto* flash = r.w().create<actors::white_out>(0, 0);
    // The id outlives the object: once the flash has removed itself its pointer must not be read,
    // while find answers null for the id.
    const int64_t id = flash->id;
    r.g.run(30);
    EXPECT_DOUBLE_EQ(flash->alpha, 1);
    // After the 30 white frames the alpha falls by 0.01 a frame: 70 frames leave 0.3, 99 leave
    // 0.01, and the 100th, frame 130 in all, takes the flash away.
    r.g.run(70);
    EXPECT_NEAR(flash->alpha, 0.3, 1e-9);
    r.g.run(29);
    ASSERT_NE(r.w().find(id), nullptr);
    EXPECT_NEAR(flash->alpha, 0.01, 1e-9);
    r.g.run(1);
    EXPECT_EQ(r.w().find(id), nullptr);
}

TEST(BossFraming, ADefeatPaysOnceAndTheArenaResumesWhileTheFlashIsAtThreeTenths)
{
    BossRun r;
    actors::arena* a = r.bring("lvl_z_yamajiji");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(r.until_halt());
    r.frames(20);
    EXPECT_EQ(r.music()->boss, 1) << "the arena's intro starts the boss music";
    rt::Instance* boss = r.g.first("yamajiji"); // beaten before his first block: a plain fade
    ASSERT_NE(boss, nullptr);
    rt::write_number(*boss, "hp", 0);
    r.frame();
    EXPECT_EQ(r.music()->boss, 2) << "silence";
    EXPECT_EQ(r.count("white_out"), 1);
    EXPECT_EQ(r.count("explosion_boss"), 1);
    if (r.w().kind("mon_boss")) {
        EXPECT_EQ(r.count("mon_boss"), actors::kRewardCoins);
    }
    rt::Instance* flash = r.g.first("white_out");
    ASSERT_TRUE(r.frames_until([&] { return a->phase() == actors::Arena::won; }, 200));
    // A hundred frames of fade: the defeat's own frame counts as the first, so the flash is at 0.31.
    EXPECT_NEAR(flash->alpha, 0.31, 1e-9);
    // The flash is still up here, so a sum of 1 means that the explosion has ended and that no
    // second one of either kind was made.
    EXPECT_EQ(r.count("explosion_boss") + r.count("white_out"), 1) << "paid once";
}

} // namespace
