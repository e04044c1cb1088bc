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

// The static is filled once, on the first call, and then shared by the tests of this program that
// call this function, so registration runs once however many tests use it. The lambda fills a
// local copy that becomes the const object. Callers get a const reference, yet pixels() may still
// paint an image on demand through it.
const rt::Assets& assets()
{
    static const rt::Assets a = [] {
        rt::Assets out;
        art::register_all(out);
        return out;
    }();
    return a;
}

// Frames hold their rows one after another: in an image 32 wide, x 3 and y 2 is pixel 2 * 32 + 3 =
// 67. The alpha is the top byte and whatever is above zero counts, so a pixel of alpha 1 is as
// solid here as one of 255. The caller keeps x and y inside the image.
bool opaque(const rt::Image& im, int f, int x, int y)
{
    return im.frames[f][y * im.w + x] >> 24;
}

TEST(ArtRegistry, EveryImageHasFramesOriginAndTheDeclaredMask)
{
    ASSERT_FALSE(assets().images().empty());
    for (const auto& im : assets().images()) {
        SCOPED_TRACE(im.name);
        // This call has to come before the frames and masks are looked at: an image still
        // unpainted could have none to check. It is made for its effect, and im, a reference into
        // the registry, then shows the painted image.
        assets().pixels(assets().image_id(im.name)); // painted now if it is made on demand
        ASSERT_GT(im.w, 0);
        ASSERT_GT(im.h, 0);
        ASSERT_FALSE(im.frames.empty());
        // The exact-mask check below indexes the frames by w and h, so a frame of another size has
        // to stop the test here. The cast makes the product a size_t, like the vector's size.
        for (const auto& f : im.frames) ASSERT_EQ(f.size(), static_cast<size_t>(im.w) * im.h);
        // Both ends are allowed: an image 32 wide may have its origin at 0 or at 32, on its far
        // edge, but not outside it.
        EXPECT_TRUE(im.origin_x >= 0 && im.origin_x <= im.w && im.origin_y >= 0 && im.origin_y <= im.h)
            << "origin " << im.origin_x << "," << im.origin_y << " on " << im.w << "x" << im.h;
        // One mask for each frame, which is what lets the loop below use the same index for both.
        ASSERT_EQ(im.masks.size(), im.frames.size());
        bool drawn = false;
        for (size_t f = 0; f < im.frames.size(); ++f) {
            const auto& m = im.masks[f];
            ASSERT_EQ(m.w, im.w);
            ASSERT_EQ(m.h, im.h);
            // Gathered over the frames, so an animation may have empty frames as long as one of
            // them shows something. It stands before the skip below so that frames with a custom
            // mask count too.
            for (auto p : im.frames[f]) drawn = drawn || (p >> 24);
            // Custom masks belong to the first frames and need not follow from the mode. With two
            // of them on five frames, frames 0 and 1 are left out here and frames 2 to 4 must
            // still match the mode.
            if (f < im.custom_masks.size()) continue;
            switch (im.mask_mode) {
            case rt::MaskMode::none:
                EXPECT_TRUE(m.empty());
                break;
            case rt::MaskMode::box:
                EXPECT_TRUE(m.is_box);
                // A box without a declared rectangle has no numbers to be held to; it only has to
                // be a box.
                if (im.mask_rect) {
                    EXPECT_EQ(m.left, im.mask_rect->left);
                    EXPECT_EQ(m.bottom, im.mask_rect->bottom);
                }
                break;
            case rt::MaskMode::exact:
                // An exact mask must agree with the picture both ways: solid where a pixel shows
                // and open where none does. The first pixel that differs ends the test, so one bad
                // mask does not print thousands of lines.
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

// The cover is a small tile meant to be stretched, so its size and its scale only work together: a
// smaller tile would leave part of the screen bare at the same scale.
TEST(ArtRegistry, CoverIsAWhiteBlockThatCoversTheScreenAt33By20)
{
    const auto* cover = assets().image(art::names::kCover);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->w, 16);
    EXPECT_EQ(cover->h, 16);
    // 16 * 33 is exactly 528, with nothing to spare across; 16 * 20 is 320, which leaves 24 over
    // the 296 needed.
    EXPECT_GE(cover->w * 33, 528);
    EXPECT_GE(cover->h * 20, 296);
    // Opaque white, alpha included. White is the neutral colour for a multiplied tint, and the
    // empty mask below means the stretched tile has no collision shape.
    for (auto p : cover->frames[0]) EXPECT_EQ(p, 0xFFFFFFFFu);
    EXPECT_TRUE(cover->masks[0].empty());
    EXPECT_NE(assets().image(art::names::kTestPattern), nullptr);
}

TEST(ArtRegistry, SixFontsSmallOnesFromBitmapFaces)
{
    using namespace art::fonts;
    // The pixel face where it was drawn for (16 px and up), a face made for each smaller size.
    const std::pair<const char*, Face> kWhere[] = {{kDefault, kSmall}, {kDigits, kBold},
                                                   {kMenu, kSmall},    {kName, kPixel},
                                                   {kHeading, kPixel}, {kDevLabel, kSmall}};
    // Name to id to font: the registered font must point at the very file of the face listed for
    // it, so moving a font to another face means changing the table as well.
    for (auto [name, face] : kWhere) {
        SCOPED_TRACE(name);
        const auto* f = assets().font(assets().font_id(name));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->file, face.file);
        EXPECT_GE(f->pixel_size, 8);
    }
    // The table above has six rows, so a seventh font cannot be registered without being given a
    // face there.
    EXPECT_EQ(assets().fonts().size(), 6u);
    // The menu font's lines are 12 px apart in the descriptions.
    EXPECT_LE(assets().font(assets().font_id(kMenu))->pixel_size, 12);
}

// These are prefixes of image names. The tests below rely on there being eight: eight body
// colours, and 8 * 12 = 96 images.
const char* const kRobots[] = {"giga", "tera", "peta", "zetta", "deca", "myria", "exa", "yatto"};

// Twelve names for a robot: six poses, each plain and with "_s", such as "giga_run1" and
// "giga_run1_s".
std::vector<std::string> robot_images(const std::string& k)
{
    std::vector<std::string> out;
    for (const char* pose : {"run1", "run2", "run3", "run4", "stand", "jump"}) {
        out.push_back(k + "_" + pose);
        out.push_back(k + "_" + pose + "_s");
    }
    // The one irregular name: this robot's second jump image ends in "_2". It is swapped in place,
    // so the list still has twelve names and the total of 96 holds.
    if (k == "myria")
        std::replace(out.begin(), out.end(), std::string("myria_jump_s"), std::string("myria_jump_2"));
    return out;
}

// Brightness from 0 to 1, weighted on the stored channel values without undoing their gamma. The
// weights add up to 1, so white gives 1 and pure red 0.299. Alpha is ignored.
double luminance(uint32_t p)
{
    return (0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255)) / 255;
}

// The robots must be interchangeable to the physics: with one size, origin and box for each pose,
// neither a change of pose nor another robot alters what is touched. Only the colour may tell them
// apart.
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
            // The box is narrower than the picture, 15 of its 32 columns, and its bottom equals
            // the image's height, so it reaches down to the lower edge. A redrawn pose must keep
            // these numbers even if its outline changes.
            EXPECT_EQ(std::vector<int>({m.left, m.top, m.right, m.bottom}), std::vector<int>({2, 4, 17, 48}));
        }
        // The commonest colour is the body's: light, so multiplied tints show on it.
        std::map<uint32_t, int> count;
        // Transparent pixels are left out, or the empty surroundings could outnumber the body. If
        // two colours are equally common, the one with the lower value is taken, as the map is
        // sorted and the first maximum wins.
        for (auto p : assets().image(std::string(k) + "_stand")->frames[0])
            if (p >> 24) ++count[p];
        auto body = std::max_element(count.begin(), count.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
        SCOPED_TRACE(k);
        // Multiplying by a tint can only darken, so a dark body would hide the differences between
        // tints.
        EXPECT_GE(luminance(body->first), 0.6);
        main_colours.insert(body->first);
    }
    // A set keeps equal values once: if two robots had the same body colour, it would hold seven.
    EXPECT_EQ(main_colours.size(), 8u);
    int robot_images_total = 0;
    // Finding the prefix at position 0 means the name starts with it. The loop above has already
    // asked for the 96 poses by name, so this count catches extras: "giga_spawn" also starts with
    // "giga_", and would make it 97 if it were 32 x 48.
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
        // These two have to stop the test, not just report: the group is used as an index into the
        // three counters right after.
        ASSERT_GE(s.group, 0);
        ASSERT_LE(s.group, 2);
        ++per_group[s.group];
        EXPECT_GT(s.seconds, 0);
        EXPECT_EQ(s.sample_rate, 44100);
        // The samples must last as long as the length claims, to the nearest sample: 0.04 seconds
        // are 1764 of them.
        EXPECT_EQ(static_cast<long>(s.pcm.size()), std::lround(s.seconds * 44100));
        int peak = 0;
        // The loudest sample of either sign; it must pass 1000, so a sound with only faint noise
        // in it counts as silent.
        for (auto v : s.pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 1000) << "silent";
    }
    // The exact counts make a sound added, dropped or moved to another group show up here. The
    // three of group 0 and the four of group 2 are the ones listed by name in the next test.
    EXPECT_EQ(per_group[0], 3);
    EXPECT_EQ(per_group[1], 64);
    EXPECT_EQ(per_group[2], 4);
}

// One row ties a sound's name to the length constant other code can use for timing, and to the
// group it is expected in.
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
        // Compared exactly, so the registry must hold the same double as the constant. A length
        // worked back from the rounded number of samples could differ in its last digits and fail.
        EXPECT_EQ(s->seconds, row.seconds);
        EXPECT_EQ(s->group, row.group);
    }
    // The prelude's last line and the lid's flight take 481 + 17 frames at 30 a second.
    EXPECT_GE(len::oldcity_chirizuka_lullaby, 16.1);
    // At 30 frames a second, 481 frames last 16.03 seconds and all 498 last 16.6. The two limits
    // keep the music going past the last line and let it run on at most 0.4 seconds after the
    // flight.
    EXPECT_LE(len::oldcity_chirizuka_lullaby, 17.0);
}

// Sounds the game restarts every few frames must end before they pile up.
TEST(ArtRegistry, RepeatedSoundsAreShort)
{
    // The longest each sound may last, in seconds. At 30 frames a second 0.067 is two frames, 0.1
    // three, 0.167 five, 0.334 ten and 0.5 fifteen; a sound restarted at such a pace has ended, or
    // nearly, when the next one begins.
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

// Names the game's objects ask for, by family: a missing or misspelt one is caught here.
TEST(ArtRegistry, EveryNamedImageIsThere)
{
    // The strings are lookup keys and must match the registered names letter for letter, odd
    // spellings such as "pannel" and "nurikabe_an1_closed" included. Numbered series are sampled,
    // often by their first and last member, as with "bar_01" and "bar_08". The constants at the
    // end check that the names in the art headers lead to an image too.
    const char* const names[] = {
        // HUD, shots, effects
        "giga_spawn",
        "yatto_spawn",
        "bar_01",
        "bar_08",
        "show_jump_button",
        "show_shoot_button",
        "jump_button",
        "shoot_button",
        "g_shot",
        "g_shot_2",
        "g_shot_2a",
        "g_shot_2b",
        "g_shot_2c",
        "g_shot_2_effect",
        "t_shot",
        "t_shot_2a",
        "t_shot_2b",
        "p_shot",
        "p_shot_2a",
        "p_shot_2h",
        "z_shot",
        "z_shot_2",
        "d_shot",
        "d_shot_2",
        "m_shot",
        "m_shot_2",
        "myria_shot_a2",
        "myria_shot_b",
        "myria_shot_b2",
        "blank_sprite",
        "e_shot_a",
        "e_shot_e",
        "e_shot_2",
        "e_shot_2a",
        "e_shot_2h",
        "y_shot",
        "y_shot_a",
        "y_shot_e",
        "y_shot_2",
        "yatto_shot_2a",
        "yatto_shot_2b",
        "yatto_shot_2c",
        "explosion_sml",
        "explosion_mid",
        "explosion_lrg",
        "explosion_boss",
        "shot_flash",
        "crash",
        "dust_effect",
        "heal_effect",
        "mon_effect",
        "teleporter_effect",
        "j_boost_ani",
        "boost_effect",
        "f_drift_ani",
        "drift_effect",
        "float_effect",
        "jet_effect",
        "d_splod1",
        "d_splod8",
        // scenery
        "pannel",
        "pannel2",
        "elev_ani",
        "lvl_y01_bg",
        "lvl_y02_bg",
        "lvl_x01_bg",
        "teleporter",
        "bg_a00",
        "bg_a04",
        "bg_b00",
        "bg_b04",
        "bg_c00",
        "bg_c03",
        "bg_d00",
        "bg_d01",
        "city_e",
        "switch_on",
        "switch_off",
        "dev_0",
        "dev_1",
        "heart",
        "plus_button",
        "minus_button",
        "b_button_test",
        // enemies, hazards, pickups
        "kozo_ani1",
        "kozo_ani2",
        "neko_ani1",
        "neko_ani2",
        "bakezori_ani2",
        "bakezori_ani3",
        "shachi_wake",
        "shachi_ani1",
        "shachi_ani2",
        "bura_ani1",
        "bura_ani2",
        "bura_wake2",
        "tengu_ani",
        "karakasa_ani1",
        "karakasa_ani2",
        "karakasa_ani3",
        "turret_ani1",
        "turret_ani2",
        "paracannon_ani1",
        "cauldron_ani1",
        "cauldron_ani2",
        "enemy_shot",
        "cannon_shot",
        "nurikabe_ani1_left",
        "nurikabe_ani1_cent",
        "nurikabe_ani1_right",
        "nurikabe_an1_closed",
        "spike",
        "spike_top",
        "spike_bottom",
        "lamp_ani",
        "bit_ani",
        "byte_ani",
        "octet_ani",
        "monx_ani",
        "mon_ani2",
        // bosses
        "bossintro_bg",
        "bossintro_txt",
        "wanyudo_txt",
        "onitank_txt",
        "mokumokuren_txt",
        "tanuki_txt",
        "kappa_txt",
        "yamajiji_txt",
        "jorogumo_txt",
        "kirin_txt",
        "menreiki_txt",
        "chirizuka_txt",
        "wanyudo_bg",
        "oni_tank_bg",
        "moku_bg_sprite",
        "tanuki_bg",
        "kappa_bg",
        "yamajiji_bg",
        "joro_bg",
        "kirin_bg",
        "menreiki_bg",
        "chirizuka_bg",
        "raijin_drum01",
        "raijin_drum12",
        "wanyudo_mask",
        "wanyudo_wheel",
        "wanyudo_flame_ani",
        "tank_wheels_ani",
        "tank_mask",
        "tank_cannon",
        "tank_wall",
        "tank_shot1",
        "tank_shot2c",
        "moku_screen",
        "moku_ani1",
        "moku_ani5",
        "moku_shot",
        "tanuki_body",
        "tanuki_tail_ani",
        "tanuki_wheels_ani",
        "tanuki_wheels_sprite",
        "tanuki_leaf_sprite",
        "tanuki_sake",
        "kappa_body",
        "kappa_head_ani",
        "kappa_jet1",
        "kappa_platform_ani",
        "kappa_fireball_ani",
        "kappa_torpedo_ani",
        "kappa_water",
        "yama_jump",
        "yama_stand",
        "yama_ani1",
        "yama_ani2",
        "yama_shout",
        "yama_track_ani",
        "yama_floor",
        "yama_block",
        "yama_block2",
        "yama_block14",
        "joro_mask",
        "joro_body",
        "joro_bleg_ani",
        "joro_fleg_ani",
        "joro_spawn_120",
        "joro_spawn_240",
        "joro_spider_ani",
        "kirin_body_stand",
        "kirin_body_ani",
        "kirin_body_sit",
        "kirin_head",
        "kirin_charge",
        "kirin_shot",
        "kirin_flame_sprite",
        "menreiki_red_stone",
        "menreiki_blue_stone",
        "menreiki_yellow_stone",
        "menreiki_red_mask",
        "menreiki_blue_mask",
        "menreiki_yellow_mask",
        "menreiki_jet",
        "menreiki_blue_shot_a",
        "menreiki_blue_shot_b",
        "chirizuka_head",
        "chirizuka_box_sprite",
        "blank",
        "chirizuka_lid",
        "chirizuka_handle_ani",
        "chirizuka_bura_ani",
        // menus
        "select_blank",
        "back_block",
        "title_sprite",
        "select_giga",
        "select_yatto",
        "select_highlight",
        "body_giga_block",
        "body_yatto_block",
        "equip_lines",
        "arrow_ani",
        "sel_empty",
        "sel_b_shield_sprite",
        "sel_b_magnet_sprite",
        "sel_b_regen_sprite",
        "sel_b_bolster_sprite",
        "sel_l_boost_sprite",
        "sel_l_drift_sprite",
        "sel_l_jet_sprite",
        "sel_l_float_sprite",
        "sel_b0",
        "sel_b4",
        "sel_l0",
        "sel_l4",
        "sel_g_blast",
        "sel_g_charge",
        "sel_t_beam",
        "sel_t_salvo",
        "sel_p_flame",
        "sel_p_inferno",
        "sel_z_shot",
        "sel_z_snipe",
        "sel_d_missle",
        "sel_d_torpedo",
        "sel_k_slash",
        "sel_k_cut",
        "sel_e_burst",
        "sel_e_mine",
        "sel_y_freeze",
        "sel_y_lance",
        "select_oldcity",
        "level_highlight",
        "easy_block",
        "medium_block",
        "hard_block",
        "loading_pc",
        "loading_mobile",
        "ball_blank",
        "ball_blue",
        "ball_orange",
        "ball_blue_hl",
        "ball_orange_hl",
        "line_l_on",
        "line_l_off",
        "line_m_on",
        "line_m_off",
        "line_r_on",
        "line_r_off",
        art::names::kPointer,
        art::names::kPopupPanel,
        art::names::kListPanel,
        art::names::kCloseButton,
        art::names::kMenuBackground,
        art::names::kTitleLogo,
        art::names::kTitleParticle,
        art::names::kCoinIcon,
        art::names::kRunSky,
        art::names::kCloud0,
        art::names::kCloud1,
    };
    // An expectation, not an assertion, so one run reports each missing name instead of stopping
    // at the first.
    for (const char* n : names) EXPECT_NE(assets().image(n), nullptr) << n;
}

// The frozen images keep the shape of the thing that froze, so a thaw never moves its collision.
TEST(ArtRegistry, FrozenFormsMatchTheirOriginals)
{
    // The frozen image first, then the one it stands in for.
    const std::pair<const char*, const char*> pairs[] = {
        {"kozo_frozen", "kozo_ani1"},
        {"neko_frozen", "neko_ani1"},
        {"bakezori_frozen", "bakezori"},
        {"shachi_frozen", "shachi_ani1"},
        {"karakasa_frozen", "karakasa_ani2"},
        {"tengu_frozen", "tengu_ani"},
        {"paracannon_frozen", "paracannon_ani1"},
        {"turret_frozen", "turret_ani1"},
        {"cauldron_frozen", "cauldron_ani1"},
        {"lamp_frozen", "lamp_ani"},
        {"nurikabe_frozen", "nurikabe_ani1_left"},
        {"wanyudo_flame_frozen", "wanyudo_flame_ani"},
        {"tanuki_leaf_frozen", "tanuki_leaf_sprite"},
        {"kappa_platform_frozen", "kappa_platform_ani"},
        {"kappa_torpedo_frozen", "kappa_torpedo_ani"},
        {"joro_spider_frozen", "joro_spider_ani"},
    };
    for (auto [ice, plain] : pairs) {
        SCOPED_TRACE(ice);
        const auto* a = assets().image(ice);
        const auto* b = assets().image(plain);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->w, b->w);
        EXPECT_EQ(a->h, b->h);
        // The origin is the point of the image that sits at the object's position. If it differed
        // by 2 pixels, the picture would jump by 2 on freezing and back on thawing, even with
        // equal sizes.
        EXPECT_EQ(a->origin_x, b->origin_x);
        EXPECT_EQ(a->origin_y, b->origin_y);
        EXPECT_EQ(a->mask_mode, b->mask_mode);
    }
}

// The size is compared as well as the bits, since a 16 x 8 and an 8 x 16 mask could hold the same
// bits and still be different shapes.
bool same_mask(const rt::Mask& a, const rt::Mask& b)
{
    return a.w == b.w && a.h == b.h && a.bits == b.bits;
}

// Images a kind switches between share one collision shape, unless their reach is meant to change.
TEST(ArtRegistry, ImagesOfOneObjectShareTheirShape)
{
    // The first name of each group is the model for the rest. An image added to a kind's set
    // belongs in its group here, or a switch to it could change the collision unnoticed.
    const std::vector<std::vector<const char*>> groups = {
        {"nurikabe_ani1_left", "nurikabe_ani1_cent", "nurikabe_ani1_right", "nurikabe_an1_closed",
         "nurikabe_frozen"},
        {"spike", "spike_top", "spike_bottom"},
        {"m_shot", "myria_shot_a2"},
        {"myria_shot_b", "myria_shot_b2"},
        {"yama_jump", "yama_stand", "yama_ani1", "yama_ani2", "yama_shout"},
        {"menreiki_red_stone", "menreiki_red_mask", "menreiki_r_mask"},
        {"moku_ani1", "moku_ani2", "moku_ani3", "moku_ani4", "moku_ani5"},
    };
    for (const auto& g : groups) {
        const auto* first = assets().image(g[0]);
        ASSERT_NE(first, nullptr) << g[0];
        for (const char* n : g) {
            const auto* im = assets().image(n);
            ASSERT_NE(im, nullptr) << n;
            // Each frame is held against the model's first frame, so the shape must also stay the
            // same through an animation. The model goes through the loop too, which checks its own
            // later frames.
            for (const auto& m : im->masks) EXPECT_TRUE(same_mask(m, first->masks[0])) << n << " vs " << g[0];
        }
    }
    // The lance reaches further at each stage; health pickups grow with what they heal.
    auto width = [](const char* n) {
        // The width of the collision shape in the first frame, not of the picture: transparent
        // margins do not count.
        return assets().image(n)->masks[0].right - assets().image(n)->masks[0].left;
    };
    EXPECT_LT(width("y_shot_2"), width("yatto_shot_2a"));
    EXPECT_LT(width("yatto_shot_2a"), width("yatto_shot_2b"));
    EXPECT_LT(width("yatto_shot_2b"), width("yatto_shot_2c"));
    EXPECT_LT(width("bit_ani"), width("byte_ani"));
    EXPECT_LT(width("byte_ani"), width("octet_ani"));
    // The sniper beam reaches past the right edge from the robot's muzzle.
    EXPECT_GE(153 + 27 + width("z_shot_2"), 528);
}

// Things that turn collide through a disc about their origin, so turning cannot change what they touch.
TEST(ArtRegistry, TurningThingsHaveRoundShapesAboutTheirOrigin)
{
    for (const char* n : {"p_shot", "d_shot_2", "kappa_torpedo_ani", "tanuki_sake", "joro_spider_ani",
                          "joro_spawn_180", "chirizuka_lid", "kirin_charge", "raijin_drum01"}) {
        SCOPED_TRACE(n);
        const auto* im = assets().image(n);
        ASSERT_NE(im, nullptr);
        const auto& m = im->masks[0];
        ASSERT_FALSE(m.empty());
        // A box would pass the checks on centre and size below if it were square, but its corners
        // would reach further out as it turned.
        EXPECT_FALSE(m.is_box);
        double cx = (m.left + m.right) / 2.0, cy = (m.top + m.bottom) / 2.0;
        // The right and bottom bounds lie one past the last solid pixel. A disc of radius 5 about
        // pixel 8 covers 3 to 13, so its bounds are 3 and 14 and their middle is 8.5: hence the
        // half added to the origin. One pixel either way is allowed for rounding.
        EXPECT_NEAR(cx, im->origin_x + 0.5, 1.0);
        EXPECT_NEAR(cy, im->origin_y + 0.5, 1.0);
        EXPECT_EQ(m.right - m.left, m.bottom - m.top);
    }
}

// Painting must depend on nothing that changes between two registrations, such as a random seed
// carried over or the order in which images are first asked for.
TEST(ArtRegistry, RegisteringTwiceGivesTheSameAssets)
{
    rt::Assets again;
    art::register_all(again);
    // The sizes are asserted first because the loop uses one index for both registries. Comparing
    // by position also demands the same order of registration, not just the same set of names.
    ASSERT_EQ(again.images().size(), assets().images().size());
    for (size_t i = 0; i < again.images().size(); ++i) {
        EXPECT_EQ(again.images()[i].name, assets().images()[i].name);
        // The position in the list serves as the image's id here. Asking for the pixels paints
        // images made on demand in both registries, so those are compared by their content as
        // well.
        EXPECT_EQ(again.pixels(static_cast<int>(i)), assets().pixels(static_cast<int>(i)));
    }
    ASSERT_EQ(again.sounds().size(), assets().sounds().size());
}

} // namespace
