// The texts of both languages, the control names spliced in by platform, and the start-up wording.
#include "state_fixture.hpp"

#include "state/master_controller.hpp"
#include "state/set_language.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace state_test;

namespace {

// Collects the controller's string fields by name, skipping numbers because get_if yields null for
// them. Empty strings stay in, which the tests for unset texts depend on. The map holds copies, so
// it can be compared with the texts of a game started later.
std::map<std::string, std::string> texts_of(harness::Game& g)
{
    std::map<std::string, std::string> out;
    for (auto& [name, v] : fields_of(*g.first<state::master_controller>()))
        if (auto* s = std::get_if<std::string>(&v); s && name != "version") out[name] = *s;
    return out;
}

} // namespace

TEST(Texts, EveryTextIsSetInBothLanguages)
{
    for (const char* lang : {"en", "pt"}) {
        SaveDir dir;
        harness::Game g(options(dir, rt::Platform::desktop, lang));
        auto texts = texts_of(g);
        // Pins the number of texts, so adding or dropping a string field on the controller means
        // updating it. It also keeps the loop below from passing on an empty map.
        EXPECT_EQ(texts.size(), 118u) << lang;
        for (auto& [name, text] : texts) EXPECT_FALSE(text.empty()) << lang << " " << name;
    }
}

TEST(Texts, PortugueseSystemGetsPortugueseButTheFileKeepsNoChoice)
{
    SaveDir dir;
    harness::Game g(options(dir, rt::Platform::desktop, "pt"));
    auto& m = *g.first<state::master_controller>();
    // Nothing is stored in this fresh folder, so the 2 comes from the system language "pt".
    EXPECT_EQ(m.options_language, 2);
    // These comparisons are exact, accents and punctuation included. A spelling changed in the
    // game's texts has to be changed here too.
    EXPECT_EQ(m.splay_d, "OPÇÕES");
    EXPECT_EQ(m.soptions_lan_portuguese_br, "PORTUGUÊS (BR)");
    EXPECT_EQ(m.sequip_k1, "Q.GOLPE");
    EXPECT_EQ(m.sequip_k2, "Q.CORTE");
    EXPECT_EQ(m.schar_h, "YATTO");
    EXPECT_EQ(m.schar_f, "QUILO");
    // Words kept as they were written.
    EXPECT_EQ(m.slvl_a_linea, "DISTRÍTO DA");
    EXPECT_EQ(m.slvl_a, "DISTRITO DA CIDADE VELHA");
    EXPECT_EQ(m.sclear, "LIMPAR");
    EXPECT_EQ(m.chirizuka_lullaby_d, "Rei do tsukomogami");
    EXPECT_EQ(m.sequip_p2_desc, "Segure ENTER para criar um escudo, repita para soltá-lo.");
    EXPECT_EQ(m.sequip_e2_desc, "Toque em ENTER para atirar mina, repita para detoná-la");
    EXPECT_EQ(m.sequip_t2_desc, "Toque em ENTER para disparar até 3 tiros.");
    EXPECT_EQ(m.soptions_mobile_show, "MOSTRAR BOTÕES");
    g.run(2);
    // The detected language lives only in memory. A 2 in the file would count as a player's
    // choice, and a stored choice outranks the system language on later starts.
    EXPECT_EQ(g.saved("options", "language", 0), 0);
}

TEST(Texts, EnglishKeepsItsOwnWording)
{
    SaveDir dir;
    harness::Game g(options(dir));
    auto& m = *g.first<state::master_controller>();
    EXPECT_EQ(m.schar_h, "YOTTA");
    EXPECT_EQ(m.sequip_d1, "D.MISSILE");
    // The three leading spaces are part of the text.
    EXPECT_EQ(m.slvl_a_lineb, "   DISTRICT");
    EXPECT_EQ(m.chirizuka_lullaby_d, "Lord of tsukumogami.");
    EXPECT_EQ(m.sequip_p2_desc, "Tap ENTER to create shield, than again to release it.");
    EXPECT_EQ(m.sequip_d1_desc, "Tap ENTER to shoot up to 4 seeking missles at a time.");
    EXPECT_EQ(m.sequip_d2_desc, "Tap ENTER to shoot up to 3 guided torpedos at a time.");
    EXPECT_EQ(m.soptions_lan_english_us, "ENGLISH (US)");
    EXPECT_EQ(m.spasscode_212211022112120221122112201212211221, "You unlocked 500 coins!");
}

TEST(Texts, ControlNamesAreSplicedByPlatform)
{
    // One row per platform and language pair. The hints are whole texts that differ in more than
    // the control name, down to the '#' in the phone ones, while the descriptions differ between
    // platforms only in the spliced word.
    struct Case {
        rt::Platform platform;
        const char* language;
        const char* jump_hint;
        const char* fire_hint;
        const char* l1_desc;
        const char* g1_desc;
    };
    const Case cases[] = {
        {rt::Platform::desktop, "en", "PRESS SPACE", "PRESS ENTER", "Tap SPACE while in air to double jump.",
         "Tap ENTER to shoot up to 3 shots at a time."},
        {rt::Platform::mobile, "en", "TAP TO#JUMP", "TAP TO#FIRE", "Tap JUMP while in air to double jump.",
         "Tap FIRE to shoot up to 3 shots at a time."},
        {rt::Platform::desktop, "pt", "PRESSIONE ESPAÇO", "PRESSIONE ENTER",
         "Toque em ESPAÇO no ar para fazer pulo duplo.",
         "Toque em ENTER para disparar até 3 tiros de uma vez."},
        {rt::Platform::mobile, "pt", "TOQUE PARA#PULAR", "TOQUE PARA#ATIRAR",
         "Toque em PULAR no ar para fazer pulo duplo.",
         "Toque em ATIRAR para disparar até 3 tiros de uma vez."},
    };
    // Platform and language are start options, so each row needs its own game, and its own folder
    // so that no row reads another's save.
    for (const Case& c : cases) {
        SaveDir dir;
        harness::Game g(options(dir, c.platform, c.language));
        auto& m = *g.first<state::master_controller>();
        SCOPED_TRACE(std::string(c.language) +
                     (c.platform == rt::Platform::desktop ? " desktop" : " mobile"));
        EXPECT_EQ(m.scont_jump_tutorial, c.jump_hint);
        EXPECT_EQ(m.scont_fire_tutorial, c.fire_hint);
        EXPECT_EQ(m.sequip_l1_desc, c.l1_desc);
        EXPECT_EQ(m.sequip_g1_desc, c.g1_desc);
        // Every leg description names the jump control, every weapon description the fire control.
        for (auto& [name, text] : texts_of(g)) {
            // sequip_l0_desc is the one leg description left out, as it need not name the jump
            // control.
            const bool leg =
                name.starts_with("sequip_l") && name != "sequip_l0_desc" && name.ends_with("_desc");
            // Matches names shaped like sequip_g1_desc: 7 characters of prefix, a robot letter at
            // index 7, one more character, then 5 of suffix, 14 in all. The letter l is not in the
            // list, so leg descriptions never count as weapons.
            const bool weapon = name.ends_with("_desc") && name.size() == 14 &&
                                std::string("gtpzdkey").find(name[7]) != std::string::npos;
            if (leg) {
                EXPECT_NE(text.find(m.scont_jump), std::string::npos) << name;
            }
            if (weapon) {
                // The spaces in the search catch a control name glued to its neighbours: "Tap FIRE
                // to" passes, "TapFIRE to" would not. The leg check above accepts the name
                // anywhere in the text.
                EXPECT_NE(text.find(" " + m.scont_fire + " "), std::string::npos) << name;
            }
        }
    }
}

TEST(Texts, UnknownStoredLanguageKeepsTheStartupWording)
{
    SaveDir dir;
    // The file must be written before the game starts, since the stored language is read at
    // start-up. The 9 matches neither language, yet it still keeps the system's "pt" from being
    // applied.
    dir.write("[options]\nlanguage = 9\n");
    harness::Game g(options(dir, rt::Platform::desktop, "pt"));
    auto& m = *g.first<state::master_controller>();
    EXPECT_EQ(m.options_language, 9);
    // No set_language object is present, so the texts keep the wording the controller starts with.
    EXPECT_EQ(g.count("set_language"), 0);
    // The start-up wording's own differences.
    EXPECT_EQ(m.scont_jump_tutorial, "PRESS#SPACE");
    EXPECT_EQ(m.scont_fire_tutorial, "PRESS#ENTER");
    EXPECT_EQ(m.schar_h, "YATTO");
    EXPECT_EQ(m.sequip_d1, "D.MISSLE");
    EXPECT_EQ(m.soptions_lan_english_us, "ENGLISH(US)");
    EXPECT_EQ(m.soptions_lan_portuguese_br, "PORTUGUESE(BR)");
    // Three texts it never sets: empty, not garbage.
    EXPECT_EQ(m.soptions_mobile_standard, "");
    EXPECT_EQ(m.soptions_mobile_mirror, "");
    EXPECT_EQ(m.soptions_mobile_show, "");
    // Everything else is the English.
    EXPECT_EQ(m.sequip_l1_desc, "Tap SPACE while in air to double jump.");
    EXPECT_EQ(m.spause_b, "END GAME");
    // Includes the three empty texts, so the comparison below sees them as differences rather than
    // as absent names.
    const auto startup = texts_of(g);
    {
        SaveDir en_dir;
        harness::Game en(options(en_dir));
        std::set<std::string> differ;
        // at() throws when a name is absent, so both games must expose the same set of text
        // fields.
        for (const auto& [name, text] : texts_of(en))
            if (startup.at(name) != text) differ.insert(name);
        const std::set<std::string> expected{"scont_jump_tutorial",
                                             "scont_fire_tutorial",
                                             "schar_h",
                                             "sequip_d1",
                                             "soptions_lan_english_us",
                                             "soptions_lan_portuguese_br",
                                             "soptions_mobile_standard",
                                             "soptions_mobile_mirror",
                                             "soptions_mobile_show"};
        // Comparing whole sets works both ways: a listed text that becomes equal to the English
        // fails just like an unlisted one that drifts. With 9 of the 118 texts listed, the other
        // 109 must match exactly.
        EXPECT_EQ(differ, expected);
    }

    // On phones the start-up hints are the phone ones.
    SaveDir phone_dir;
    // A negative number is as unknown as 9 and gets the same start-up wording, here in its phone
    // form.
    phone_dir.write("[options]\nlanguage = -4\n");
    harness::Game phone(options(phone_dir, rt::Platform::mobile));
    EXPECT_EQ(phone.first<state::master_controller>()->scont_jump_tutorial, "TAP TO#JUMP");
}

TEST(Texts, ChosenLanguageRelabelsAtOnceAndOutlastsTheSystemLanguage)
{
    SaveDir dir;
    {
        // The inner block ends the first game before the second one opens the same folder.
        harness::Game g(options(dir));
        auto& m = *g.first<state::master_controller>();
        EXPECT_EQ(m.soptions_music, "MUSIC");
        // What the options screen does when Portuguese is picked.
        m.options_language = 2;
        // The field serves the running game and the saved value serves the next start; the two
        // halves of this test check one each.
        state::save_value("options", "language", 2);
        // create() is given only a position, so the choice has to be in place before this call. No
        // frame runs before the checks below: the relabelling happens during creation.
        g.world().create("set_language", 0, 0);
        EXPECT_EQ(m.soptions_music, "MÚSICA");
        EXPECT_EQ(m.scont_jump, "ESPAÇO");
    }
    // The system says "en" but the stored 2 wins, so the menu comes up in Portuguese.
    harness::Game g(options(dir, rt::Platform::desktop, "en"));
    EXPECT_EQ(g.first<state::master_controller>()->splay_a, "JOGAR");
}
