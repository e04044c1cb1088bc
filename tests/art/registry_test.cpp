// The art registry: every image, mask, sound and font the game names is there and well formed.
#include "app/subsystems.hpp"
#include "art/fonts.hpp"
#include "art/names.hpp"
#include "art/sound_lengths.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

const rt::Assets& assets()
{
    static const rt::Assets a = [] {
        rt::Assets out;
        art::register_all(out);
        return out;
    }();
    return a;
}

bool opaque(const rt::Image& im, int f, int x, int y)
{
    return im.frames[f][y * im.w + x] >> 24;
}

TEST(ArtRegistry, EveryImageHasFramesOriginAndTheDeclaredMask)
{
    ASSERT_FALSE(assets().images().empty());
    for (const auto& im : assets().images()) {
        SCOPED_TRACE(im.name);
        ASSERT_GT(im.w, 0);
        ASSERT_GT(im.h, 0);
        ASSERT_FALSE(im.frames.empty());
        for (const auto& f : im.frames) ASSERT_EQ(f.size(), static_cast<size_t>(im.w) * im.h);
        EXPECT_TRUE(im.origin_x >= 0 && im.origin_x <= im.w && im.origin_y >= 0 && im.origin_y <= im.h)
            << "origin " << im.origin_x << "," << im.origin_y << " on " << im.w << "x" << im.h;
        ASSERT_EQ(im.masks.size(), im.frames.size());
        bool drawn = false;
        for (size_t f = 0; f < im.frames.size(); ++f) {
            const auto& m = im.masks[f];
            ASSERT_EQ(m.w, im.w);
            ASSERT_EQ(m.h, im.h);
            for (auto p : im.frames[f]) drawn = drawn || (p >> 24);
            if (f < im.custom_masks.size()) continue;
            switch (im.mask_mode) {
            case rt::MaskMode::none:
                EXPECT_TRUE(m.empty());
                break;
            case rt::MaskMode::box:
                EXPECT_TRUE(m.is_box);
                if (im.mask_rect) {
                    EXPECT_EQ(m.left, im.mask_rect->left);
                    EXPECT_EQ(m.bottom, im.mask_rect->bottom);
                }
                break;
            case rt::MaskMode::exact:
                for (int y = 0; y < im.h; ++y)
                    for (int x = 0; x < im.w; ++x)
                        ASSERT_EQ(m.test(x, y), opaque(im, static_cast<int>(f), x, y))
                            << "at " << x << "," << y;
                break;
            }
        }
        // An image nobody can see is a mistake unless it is one of the deliberately blank ones.
        if (im.name != "blank_sprite" && im.name != "blank" && im.name != "ball_blank" &&
            im.name != "select_blank") {
            EXPECT_TRUE(drawn);
        }
    }
}

TEST(ArtRegistry, CoverIsAWhiteBlockThatCoversTheScreenAt33By20)
{
    const auto* cover = assets().image(art::names::kCover);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->w, 16);
    EXPECT_EQ(cover->h, 16);
    EXPECT_GE(cover->w * 33, 528);
    EXPECT_GE(cover->h * 20, 296);
    for (auto p : cover->frames[0]) EXPECT_EQ(p, 0xFFFFFFFFu);
    EXPECT_TRUE(cover->masks[0].empty());
    EXPECT_NE(assets().image(art::names::kTestPattern), nullptr);
}

TEST(ArtRegistry, SixFontsFromTheInstalledFace)
{
    using namespace art::fonts;
    for (const char* name : {kDefault, kDigits, kMenu, kName, kHeading, kDevLabel}) {
        SCOPED_TRACE(name);
        const auto* f = assets().font(assets().font_id(name));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->file, kFile);
        EXPECT_GE(f->pixel_size, 8);
    }
    EXPECT_EQ(assets().fonts().size(), 6u);
    // The menu font's lines are 12 px apart in the descriptions.
    EXPECT_LE(assets().font(assets().font_id(kMenu))->pixel_size, 12);
    if (!std::filesystem::exists(kFile)) GTEST_SKIP() << kPackage << " is not installed";
}

const char* const kRobots[] = {"giga", "tera", "peta", "zetta", "deca", "myria", "exa", "yatto"};

std::vector<std::string> robot_images(const std::string& k)
{
    std::vector<std::string> out;
    for (const char* pose : {"run1", "run2", "run3", "run4", "stand", "jump"}) {
        out.push_back(k + "_" + pose);
        out.push_back(k + "_" + pose + "_s");
    }
    if (k == "myria")
        std::replace(out.begin(), out.end(), std::string("myria_jump_s"), std::string("myria_jump_2"));
    return out;
}

double luminance(uint32_t p)
{
    return (0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255)) / 255;
}

TEST(ArtRegistry, RobotsShareOneBodyBoxAndDifferInColour)
{
    std::set<uint32_t> main_colours;
    for (const char* k : kRobots) {
        for (const auto& name : robot_images(k)) {
            SCOPED_TRACE(name);
            const auto* im = assets().image(name);
            ASSERT_NE(im, nullptr);
            ASSERT_EQ(im->frames.size(), 1u);
            EXPECT_EQ(im->w, 32);
            EXPECT_EQ(im->h, 48);
            EXPECT_EQ(im->origin_x, 0);
            EXPECT_EQ(im->origin_y, 0);
            const auto& m = im->masks[0];
            EXPECT_TRUE(m.is_box);
            EXPECT_EQ(std::vector<int>({m.left, m.top, m.right, m.bottom}), std::vector<int>({2, 4, 17, 48}));
        }
        // The commonest colour is the body's: light, so multiplied tints show on it.
        std::map<uint32_t, int> count;
        for (auto p : assets().image(std::string(k) + "_stand")->frames[0])
            if (p >> 24) ++count[p];
        auto body = std::max_element(count.begin(), count.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
        SCOPED_TRACE(k);
        EXPECT_GE(luminance(body->first), 0.6);
        main_colours.insert(body->first);
    }
    EXPECT_EQ(main_colours.size(), 8u);
    int robot_images_total = 0;
    for (const auto& im : assets().images())
        for (const char* k : kRobots)
            if (im.name.rfind(std::string(k) + "_", 0) == 0 && im.w == 32 && im.h == 48) ++robot_images_total;
    EXPECT_EQ(robot_images_total, 96);
}

TEST(ArtRegistry, EverySoundHasItsLengthGroupAndSamples)
{
    int per_group[3] = {0, 0, 0};
    for (const auto& s : assets().sounds()) {
        SCOPED_TRACE(s.name);
        ASSERT_GE(s.group, 0);
        ASSERT_LE(s.group, 2);
        ++per_group[s.group];
        EXPECT_GT(s.seconds, 0);
        EXPECT_EQ(s.sample_rate, 44100);
        EXPECT_EQ(static_cast<long>(s.pcm.size()), std::lround(s.seconds * 44100));
        int peak = 0;
        for (auto v : s.pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 1000) << "silent";
    }
    EXPECT_EQ(per_group[0], 3);
    EXPECT_EQ(per_group[1], 64);
    EXPECT_EQ(per_group[2], 4);
}

struct NamedLength {
    const char* sound;
    double seconds;
    int group;
};

TEST(ArtRegistry, NamedLengthsAreTheRegisteredOnes)
{
    namespace len = art::sound_length;
    const NamedLength table[] = {
        {"oldcity_chirizuka_lullaby", len::oldcity_chirizuka_lullaby, 2},
        {"oldcity_boss_intro", len::oldcity_boss_intro, 2},
        {"oldcity_level_theme", len::oldcity_level_theme, 2},
        {"oldcity_boss_theme", len::oldcity_boss_theme, 2},
        {"menu_theme", len::menu_theme, 0},
        {"title_theme", len::title_theme, 0},
        {"clear_theme", len::clear_theme, 0},
        {"g_shot_2_sound", len::g_shot_2_sound, 1},
        {"g_shot_2a_sound", len::g_shot_2a_sound, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.sound);
        const auto* s = assets().sound(assets().sound_id(row.sound));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->seconds, row.seconds);
        EXPECT_EQ(s->group, row.group);
    }
    // The prelude's last line and the lid's flight take 481 + 17 frames at 30 a second.
    EXPECT_GE(len::oldcity_chirizuka_lullaby, 16.1);
    EXPECT_LE(len::oldcity_chirizuka_lullaby, 17.0);
}

// Sounds the game restarts every few frames must end before they pile up.
TEST(ArtRegistry, RepeatedSoundsAreShort)
{
    const std::pair<const char*, double> limits[] = {
        {"p_shot_sound", 0.04},  {"menreiki_flame_sound", 0.04}, {"t_shot_sound", 0.067},
        {"oni_zap_short", 0.1},  {"para_swoosh", 0.167},         {"tengu_swoosh", 0.334},
        {"burabura_shine", 0.5}, {"shot_hit_sound", 0.06},
    };
    for (auto [name, most] : limits) {
        SCOPED_TRACE(name);
        const auto* s = assets().sound(assets().sound_id(name));
        ASSERT_NE(s, nullptr);
        EXPECT_LE(s->seconds, most);
    }
}

TEST(ArtRegistry, RegisteringTwiceGivesTheSameAssets)
{
    rt::Assets again;
    art::register_all(again);
    ASSERT_EQ(again.images().size(), assets().images().size());
    for (size_t i = 0; i < again.images().size(); ++i) {
        EXPECT_EQ(again.images()[i].name, assets().images()[i].name);
        EXPECT_EQ(again.images()[i].frames, assets().images()[i].frames);
    }
    ASSERT_EQ(again.sounds().size(), assets().sounds().size());
}

} // namespace
