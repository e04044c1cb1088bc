// The town behind the run: the layers' drift and their unbroken strips, the clouds' schedule, and
// what a snapshot or a fade does to them.
#include "art/names.hpp"
#include "run/level_piece.hpp"
#include "run/run_world.hpp"
#include "run/scenery.hpp"

#include <gtest/gtest.h>

#include "state/codes.hpp"
#include <algorithm>
#include <map>
#include <set>

namespace {

using run_world::Options;
using run_world::RunWorld;

constexpr double kTol = 1e-6;

struct LayerCase {
    const char* kind;
    double speed;
    double dx; // where its emitter starts a new image
    const char* emitter;
    int reaches; // the strip's right end, in view columns, at the end of every frame
};
// city_c and city_d start from the same emitter at the same offset and differ here in kind and
// speed, so one emitter has to serve two strips that need new images at different rates.
constexpr LayerCase kLayers[] = {
    {"city_a", 2.5, -2, "lvl_bg_a", 527}, // drifts faster than its offset: may trail one column
    {"city_b", 2.1, -3, "lvl_bg_b", 528},
    {"city_c", 1.75, -3, "lvl_bg_c", 528},
    {"city_d", 1.5, -3, "lvl_bg_c", 528},
};

int width_of(RunWorld& r, const rt::Instance& i)
{
    const rt::Image* img = r.g().engine().assets.image(i.image);
    return img ? img->w : 0;
}

std::string image_name(RunWorld& r, const rt::Instance& i)
{
    const rt::Image* img = r.g().engine().assets.image(i.image);
    return img ? img->name : "";
}

// Finds the clouds by the id the emitter keeps. Null means that there is no emitter or that its
// system has been destroyed. The pointer leads into the engine's own list, so the tests call this
// again after running frames instead of holding on to it.
const rt::Particles::System* cloud_system(RunWorld& r)
{
    auto* e = r.world().first<run::cloud_emmiter>();
    if (!e) return nullptr;
    for (const auto& s : r.g().engine().particles.systems())
        if (s.id == e->clouds) return &s;
    return nullptr;
}

TEST(RunScenery, LayersDriftAtTheirSpeedsWhileTheScrollIsHalted)
{
    RunWorld r(Options{});
    r.run(1);
    ASSERT_EQ(run::piece_count(), 1);
    run::only_piece()->enter(run::Arena::fight);
    r.run(2);
    rt::Instance* panel = r.g().first("pannel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->hspeed, 0, kTol) << "the panels stand still with the halted piece";

    std::vector<std::pair<std::string, double>> cases = {{"city_e", 0.25}};
    for (const LayerCase& l : kLayers) cases.push_back({l.kind, l.speed});
    for (const auto& [kind, speed] : cases) {
        // Positions are kept by id, because an image may be started or removed during the measured
        // frame. One without an earlier position is skipped below.
        std::map<int64_t, double> before;
        for (rt::Instance* i : r.g().all(kind)) before[i->id] = i->x;
        ASSERT_FALSE(before.empty()) << kind;
        r.run(1);
        for (rt::Instance* i : r.g().all(kind))
            if (before.count(i->id)) {
                EXPECT_NEAR(i->x, before[i->id] - speed, kTol) << kind;
            }
    }
    rt::Instance* far = r.g().first("city_e");
    double x0 = far->x;
    // 400 frames at 0.25 make 100 pixels. One instance must go the whole way, and the count of 1
    // shows that no second one is laid beside it.
    r.run(400);
    EXPECT_NEAR(far->x, x0 - 100, kTol) << "the far town never stops";
    EXPECT_EQ(r.g().count("city_e"), 1);
}

TEST(RunScenery, FarTownIsDrawnEdgeToEdgeHoweverFarItHasDrifted)
{
    RunWorld r(Options{});
    rt::Instance* far = r.g().first("city_e");
    ASSERT_NE(far, nullptr);
    const int w = width_of(r, *far);
    for (double x : {0.0, -100.25, -527.75, -5000.5}) {
        far->x = x;
        r.run(1);
        std::vector<double> xs;
        for (const rt::DrawCmd& c : r.g().engine().draw.world())
            if (c.type == rt::DrawCmd::Type::image && c.image == far->image) xs.push_back(c.x);
        ASSERT_FALSE(xs.empty()) << x;
        std::sort(xs.begin(), xs.end());
        EXPECT_LE(xs.front(), 0) << x;
        EXPECT_GE(xs.back() + w, 528) << x;
        for (size_t n = 1; n < xs.size(); ++n) EXPECT_NEAR(xs[n] - xs[n - 1], w, kTol) << x;
    }
}

// From the first frame on, each strip covers the whole width of the view without a gap; each new
// image starts on its emitter, at most one per layer per frame, and an image goes only once it is
// wholly out on the left.
TEST(RunScenery, EachStripStaysUnbrokenAndRenewsItself)
{
    RunWorld r(Options{});
    r.run(1);
    // Kept from the end of the previous frame, since a removed image can no longer be asked for
    // its place.
    std::map<std::string, std::map<int64_t, double>> last; // kind -> id -> right edge
    std::map<std::string, int> started, removed;
    // The images laid at the start are entered here first, so that the loop does not take them for
    // fresh ones and expect them on their emitter.
    for (const LayerCase& l : kLayers)
        for (rt::Instance* i : r.g().all(l.kind)) last[l.kind][i->id] = i->x + width_of(r, *i);

    for (int f = 0; f < 1500; ++f) {
        r.run(1);
        for (const LayerCase& l : kLayers) {
            std::vector<rt::Instance*> strip = r.g().all(l.kind);
            ASSERT_FALSE(strip.empty()) << l.kind;
            std::sort(strip.begin(), strip.end(), [](auto* a, auto* b) { return a->x < b->x; });
            EXPECT_LE(strip.front()->shape().x0, 0) << l.kind << " frame " << f;
            for (size_t n = 1; n < strip.size(); ++n) {
                // Tested twice, since true positions carry fractions while shape() gives whole
                // columns: neighbours that meet in the one could still leave a column bare in the
                // other after rounding.
                ASSERT_LE(strip[n]->x, strip[n - 1]->x + width_of(r, *strip[n - 1]) + kTol)
                    << l.kind << " shows a gap in frame " << f;
                ASSERT_LE(strip[n]->shape().x0, strip[n - 1]->shape().x1) << l.kind << " frame " << f;
            }
            EXPECT_GE(strip.back()->shape().x1, l.reaches) << l.kind << " frame " << f;

            auto& seen = last[l.kind];
            std::map<int64_t, double> now;
            int fresh = 0;
            for (rt::Instance* i : strip) {
                now[i->id] = i->x + width_of(r, *i);
                if (seen.count(i->id)) continue;
                ++fresh;
                // A new image takes its first step in the frame that makes it. For city_a it is
                // set at the emitter's x - 2 and ends that frame at x - 4.5.
                EXPECT_NEAR(i->x, r.g().first(l.emitter)->x + l.dx - l.speed, kTol)
                    << l.kind << " starts on its emitter";
                EXPECT_NEAR(i->y, run::kEmitterY, kTol);
            }
            EXPECT_LE(fresh, 1) << l.kind << " frame " << f;
            started[l.kind] += fresh;
            for (const auto& [id, right] : seen)
                if (!now.count(id)) {
                    // The image is absent now, so its last right edge is moved on by one step to
                    // get where it would be. For city_a an edge at 2.8 comes to 0.3 and may go;
                    // one at 4 comes to 1.5 and has to stay.
                    ++removed[l.kind];
                    // Gone once it covers no column of the room.
                    EXPECT_LE(right - l.speed, 0.5 + kTol) << l.kind << " removed while still in view";
                }
            seen = std::move(now);
        }
    }
    for (const LayerCase& l : kLayers) {
        // In 1500 frames city_a travels 3750 pixels and city_d, the slowest here, 2250. That is
        // more than four widths of the view, so a strip laid once at the start could not last.
        EXPECT_GT(started[l.kind], 3) << l.kind;
        EXPECT_GT(removed[l.kind], 3) << l.kind;
        EXPECT_LE(r.g().count(l.kind), 8) << l.kind << " keeps only what the view needs";
    }
}

TEST(RunScenery, EachLayerDrawsItsImagesFromItsOwnList)
{
    RunWorld r(Options{.seed = 7});
    std::map<std::string, std::set<std::string>> shown;
    std::set<int64_t> seen;
    int d_rare = 0, d_total = 0;
    for (int f = 0; f < 4000; ++f) {
        r.run(1);
        for (const LayerCase& l : kLayers)
            for (rt::Instance* i : r.g().all(l.kind)) {
                // An image is judged in the first frame it is seen and skipped afterwards, so the
                // counts below are of images and not of frames.
                if (!seen.insert(i->id).second) continue;
                auto* c = static_cast<run::city_layer*>(i);
                std::string name = image_name(r, *i);
                shown[l.kind].insert(name);
                EXPECT_EQ(i->frame, 0);
                EXPECT_NEAR(i->image_speed, 1, kTol);
                if (std::string(l.kind) == "city_d") {
                    ASSERT_GE(c->block, 0);
                    ASSERT_LE(c->block, 9);
                    // block runs from 0 to 9 here, and 1 is the single value that picks bg_d01;
                    // the nine others share bg_d00.
                    EXPECT_EQ(name, c->block == 1 ? "bg_d01" : "bg_d00");
                    ++d_total;
                    d_rare += c->block == 1;
                } else {
                    std::string letter(1, l.kind[5]);
                    EXPECT_EQ(name, "bg_" + letter + "0" + std::to_string(c->block)) << l.kind;
                }
            }
    }
    EXPECT_EQ(shown["city_a"].size(), 5u);
    EXPECT_EQ(shown["city_b"].size(), 5u);
    EXPECT_EQ(shown["city_c"].size(), 4u);
    EXPECT_GT(d_total, 20);
    EXPECT_LT(d_rare, d_total / 2) << "bg_d01 is the rare one";
}

TEST(RunScenery, CloudsComeEveryHundredAndFiftyFramesTakingTurns)
{
    RunWorld r(Options{});
    const rt::Particles::System* s = cloud_system(r);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->depth, state::depth::kClouds);
    ASSERT_EQ(s->types.size(), 2u);
    const rt::Assets& a = r.g().engine().assets;
    EXPECT_EQ(s->types[0].image, a.image_id(art::names::kCloud0));
    EXPECT_EQ(s->types[1].image, a.image_id(art::names::kCloud1));

    // Frame 149 is the last without a cloud; the single frame run at the top of the loop brings
    // the first.
    r.run(149);
    EXPECT_EQ(cloud_system(r)->particles.size(), 0u);
    const int expected_type[] = {0, 1, 0, 1};
    double first_size = 0, first_speed = 0;
    for (int n = 0; n < 4; ++n) {
        r.run(n == 0 ? 1 : run::kCloudEvery);
        s = cloud_system(r);
        ASSERT_EQ(s->particles.size(), static_cast<size_t>(n + 1)) << "frame " << 150 * (n + 1);
        const rt::Particle& p = s->particles.back();
        EXPECT_EQ(p.type, expected_type[n]) << "frame " << 150 * (n + 1);
        EXPECT_GE(p.speed, 0.25);
        EXPECT_LE(p.speed, 1);
        EXPECT_NEAR(p.dir, 0, kTol) << "clouds drift right";
        EXPECT_NEAR(p.x, run::kCloudX + p.speed, kTol) << "born at x -150, then one step";
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 100);
        EXPECT_GE(p.size, 0.5);
        EXPECT_LE(p.size, 2);
        if (n == 0) {
            first_size = p.size;
            first_speed = p.speed;
        }
    }
    // The first cloud lives 2000 frames from frame 150.
    r.run(2148 - 600);
    // The loop ended at frame 600, so this is frame 2148. The first cloud took its first step in
    // frame 150 itself, which makes its age 2148 - 150 + 1 = 1999.
    const rt::Particle first = cloud_system(r)->particles.front();
    EXPECT_EQ(first.age, 1999);
    EXPECT_NEAR(first.size, first_size, kTol) << "a cloud keeps its size";
    EXPECT_NEAR(first.x, run::kCloudX + 1999 * first_speed, 1e-6) << "and its speed";
    size_t before = cloud_system(r)->particles.size();
    // After frame 2100 the next birth is due at 2250, so nothing new can hide the loss of the
    // first cloud in frame 2149.
    r.run(1);
    EXPECT_EQ(cloud_system(r)->particles.size(), before - 1) << "gone after 2000 frames";
}

TEST(RunScenery, EmitterDoesNoHarmOnceAFadeClearedTheClouds)
{
    RunWorld r(Options{});
    // Frame 140 comes before the first cloud is due. The 700 frames that follow the clearing pass
    // five birth times, 150 to 750, with no system to put a cloud in.
    r.run(140);
    r.g().engine().particles.destroy_all();
    r.run(700);
    EXPECT_TRUE(r.g().engine().particles.systems().empty()) << "no cloud system comes back";
    auto* e = r.world().first<run::cloud_emmiter>();
    ASSERT_NE(e, nullptr);
    // Its count starts again after 300 frames, two cloud intervals, so 840 leaves 240.
    EXPECT_EQ(e->ani, 840 % 300) << "the emitter keeps its rhythm";
}

TEST(RunScenery, SnapshotHoldsTheTownButNotTheClouds)
{
    RunWorld r(Options{});
    r.run(200);
    // Keyed by id and holding x and block, so equal maps mean the very same images, not merely a
    // strip that looks alike.
    auto layers = [&] {
        std::map<int64_t, std::pair<double, int>> m;
        for (const LayerCase& l : kLayers)
            for (rt::Instance* i : r.g().all(l.kind))
                m[i->id] = {i->x, static_cast<run::city_layer*>(i)->block};
        return m;
    };
    auto saved = layers();
    double far_x = r.g().first("city_e")->x;
    r.world().save_snapshot("pause");
    r.run(200); // a second cloud comes at frame 300
    ASSERT_EQ(cloud_system(r)->particles.size(), 2u);
    std::vector<double> clouds_x;
    for (const rt::Particle& p : cloud_system(r)->particles) clouds_x.push_back(p.x + p.speed);

    r.world().restore_snapshot("pause");
    r.run(1);
    // The world shows the saved frame itself, with no drift added: the frame that restores does
    // not step the town, while the clouds, which live outside the snapshot, take their step. That
    // is also why ani is 200 and not 201. Positions are compared exactly, as they are put back and
    // not worked out again.
    EXPECT_EQ(layers(), saved) << "the same images at the same places, none laid anew";
    EXPECT_NEAR(r.g().first("city_e")->x, far_x, kTol);
    EXPECT_EQ(r.world().first<run::cloud_emmiter>()->ani, 200);
    const rt::Particles::System* s = cloud_system(r);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->particles.size(), 2u) << "the clouds are not turned back";
    for (size_t n = 0; n < 2; ++n) EXPECT_NEAR(s->particles[n].x, clouds_x[n], kTol);

    // Cleared as the pause screen does, a restore brings no clouds back, and the run goes on.
    r.g().engine().particles.destroy_all();
    // The same snapshot serves a second time. From 200 the emitter then passes its birth times at
    // 300 and 450 without a system.
    r.world().restore_snapshot("pause");
    r.run(400);
    EXPECT_TRUE(r.g().engine().particles.systems().empty());
    EXPECT_EQ(r.g().count("cloud_emmiter"), 1);
    EXPECT_GT(r.g().count("city_a"), 0);
}

} // namespace
