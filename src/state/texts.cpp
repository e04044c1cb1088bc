// The writer of a text table, the start-up wording and the names of the text fields.
#include "state/texts.hpp"

#include <algorithm>
#include <string>

namespace state::texts {

namespace {
// The start-up wording is the English table with a few words of its own, and it leaves the
// phone-control labels of the options screen alone.
Table make_startup_english()
{
    // english() hands back a const reference, so this copy is what lets the edits below leave the
    // shared English table as it was.
    Table t = english();
    // write() reads this hint only when its desktop flag is set; the mobile hint stays the English
    // one. It is joined straight to the control name with nothing between, so a jump name X would
    // give PRESS#X.
    t.controls.hint_desktop = "PRESS#";
    // Each entry gives only a field and its text, so splice stays none and after stays empty. A
    // replacement is therefore a fixed literal, even if the English row for that field spliced in
    // a control name.
    const Row changed[] = {
        {&mc::schar_h, "YATTO"},
        {&mc::sequip_d1, "D.MISSLE"},
        {&mc::soptions_lan_english_us, "ENGLISH(US)"},
        {&mc::soptions_lan_portuguese_br, "PORTUGUESE(BR)"},
    };
    // Rows are matched by member pointer, not by wording or position, and the whole row is
    // overwritten in place, so the table keeps its order. A field listed above that has no row in
    // the English table is skipped silently, not added.
    for (const Row& c : changed)
        for (Row& r : t.rows)
            if (r.field == c.field) r = c;
    // write() assigns only the fields that have a row, so removing these three rows makes it keep
    // whatever the state object already holds in them.
    const Text left_out[] = {&mc::soptions_mobile_standard, &mc::soptions_mobile_mirror,
                             &mc::soptions_mobile_show};
    // find() returns the end of left_out for a field that is not listed, so "not the end" means
    // "listed, erase it". The row for soptions_mobile_show is found and goes; the row for schar_h
    // is not found and stays.
    std::erase_if(t.rows,
                  [&](const Row& r) { return std::ranges::find(left_out, r.field) != std::end(left_out); });
    return t;
}
} // namespace

const Table& startup_english()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and later calls cost nothing.
    static const Table t = make_startup_english();
    return t;
}

// Overwrites the texts in place and clears nothing first: a field without a row in t keeps the
// wording of the table written before it. A new text therefore needs a row in each language, or
// switching leaves the old language showing.
void write(mc& m, const Table& t, bool desktop)
{
    const Controls& c = t.controls;
    m.scont_jump = c.jump_mobile;
    m.scont_fire = c.fire_mobile;
    // The hint embeds a copy of the name assigned just above, so the names must be set first. The
    // view is turned into a std::string because a string_view cannot be joined to a string with +
    // directly.
    m.scont_jump_tutorial = std::string(c.hint_mobile) + m.scont_jump;
    m.scont_fire_tutorial = std::string(c.hint_mobile) + m.scont_fire;
    // All four fields are replaced, hints included: they hold copies of the mobile names and would
    // go on showing those if only the names changed.
    if (desktop) {
        m.scont_jump = c.jump_desktop;
        m.scont_fire = c.fire_desktop;
        m.scont_jump_tutorial = std::string(c.hint_desktop) + m.scont_jump;
        m.scont_fire_tutorial = std::string(c.hint_desktop) + m.scont_fire;
    }
    // This loop must follow the block above, since the rows splice in scont_jump and scont_fire as
    // the chosen platform left them.
    for (const Row& r : t.rows) {
        // A row with before "Hold ", splice jump and after " to rise" becomes "Hold Z to rise"
        // when scont_jump is Z. With Splice::none the two literals are simply joined, and after is
        // empty unless the row gives one.
        std::string text(r.before);
        if (r.splice == Splice::jump) text += m.scont_jump;
        if (r.splice == Splice::fire) text += m.scont_fire;
        text += r.after;
        // The member access r.field binds before the .* operator, so this picks the field named by
        // the row and assigns it on m. Moving is fine because text is made anew for each row.
        m.*r.field = std::move(text);
    }
}

// The list is kept by hand: a text field added to master_controller is missing here until it gets
// its own line. The compiler catches a misspelt member but not a misspelt name string, so both
// halves of a line need checking.
const std::vector<Named>& all()
{
    // The views point at string literals, which live as long as the program. The entries are not
    // in alphabetical order, so a lookup by name has to scan them.
    static const std::vector<Named> names{
        {"scont_jump", &mc::scont_jump},
        {"scont_fire", &mc::scont_fire},
        {"scont_jump_tutorial", &mc::scont_jump_tutorial},
        {"scont_fire_tutorial", &mc::scont_fire_tutorial},
        {"schar_a", &mc::schar_a},
        {"schar_b", &mc::schar_b},
        {"schar_c", &mc::schar_c},
        {"schar_d", &mc::schar_d},
        {"schar_e", &mc::schar_e},
        {"schar_f", &mc::schar_f},
        {"schar_g", &mc::schar_g},
        {"schar_h", &mc::schar_h},
        {"schar_c_desc", &mc::schar_c_desc},
        {"schar_d_desc", &mc::schar_d_desc},
        {"schar_e_desc", &mc::schar_e_desc},
        {"schar_f_desc", &mc::schar_f_desc},
        {"schar_g_desc", &mc::schar_g_desc},
        {"schar_h_desc", &mc::schar_h_desc},
        {"schar_locked", &mc::schar_locked},
        {"sequip_0", &mc::sequip_0},
        {"sequip_b1", &mc::sequip_b1},
        {"sequip_b2", &mc::sequip_b2},
        {"sequip_b3", &mc::sequip_b3},
        {"sequip_b4", &mc::sequip_b4},
        {"sequip_l1", &mc::sequip_l1},
        {"sequip_l2", &mc::sequip_l2},
        {"sequip_l3", &mc::sequip_l3},
        {"sequip_l4", &mc::sequip_l4},
        {"sequip_g1", &mc::sequip_g1},
        {"sequip_g2", &mc::sequip_g2},
        {"sequip_t1", &mc::sequip_t1},
        {"sequip_t2", &mc::sequip_t2},
        {"sequip_p1", &mc::sequip_p1},
        {"sequip_p2", &mc::sequip_p2},
        {"sequip_z1", &mc::sequip_z1},
        {"sequip_z2", &mc::sequip_z2},
        {"sequip_d1", &mc::sequip_d1},
        {"sequip_d2", &mc::sequip_d2},
        {"sequip_k1", &mc::sequip_k1},
        {"sequip_k2", &mc::sequip_k2},
        {"sequip_e1", &mc::sequip_e1},
        {"sequip_e2", &mc::sequip_e2},
        {"sequip_y1", &mc::sequip_y1},
        {"sequip_y2", &mc::sequip_y2},
        {"sequip_b0_desc", &mc::sequip_b0_desc},
        {"sequip_b1_desc", &mc::sequip_b1_desc},
        {"sequip_b2_desc", &mc::sequip_b2_desc},
        {"sequip_b3_desc", &mc::sequip_b3_desc},
        {"sequip_b4_desc", &mc::sequip_b4_desc},
        {"sequip_l0_desc", &mc::sequip_l0_desc},
        {"sequip_l1_desc", &mc::sequip_l1_desc},
        {"sequip_l2_desc", &mc::sequip_l2_desc},
        {"sequip_l3_desc", &mc::sequip_l3_desc},
        {"sequip_l4_desc", &mc::sequip_l4_desc},
        {"sequip_g1_desc", &mc::sequip_g1_desc},
        {"sequip_g2_desc", &mc::sequip_g2_desc},
        {"sequip_t1_desc", &mc::sequip_t1_desc},
        {"sequip_t2_desc", &mc::sequip_t2_desc},
        {"sequip_p1_desc", &mc::sequip_p1_desc},
        {"sequip_p2_desc", &mc::sequip_p2_desc},
        {"sequip_z1_desc", &mc::sequip_z1_desc},
        {"sequip_z2_desc", &mc::sequip_z2_desc},
        {"sequip_d1_desc", &mc::sequip_d1_desc},
        {"sequip_d2_desc", &mc::sequip_d2_desc},
        {"sequip_k1_desc", &mc::sequip_k1_desc},
        {"sequip_k2_desc", &mc::sequip_k2_desc},
        {"sequip_e1_desc", &mc::sequip_e1_desc},
        {"sequip_e2_desc", &mc::sequip_e2_desc},
        {"sequip_y1_desc", &mc::sequip_y1_desc},
        {"sequip_y2_desc", &mc::sequip_y2_desc},
        {"sintro_pc", &mc::sintro_pc},
        {"sintro_mb", &mc::sintro_mb},
        {"splay_a", &mc::splay_a},
        {"splay_b", &mc::splay_b},
        {"splay_c", &mc::splay_c},
        {"splay_d", &mc::splay_d},
        {"smisc_a", &mc::smisc_a},
        {"smisc_e", &mc::smisc_e},
        {"smisc_f", &mc::smisc_f},
        {"sget_equipped", &mc::sget_equipped},
        {"sequip_a", &mc::sequip_a},
        {"slvl_a", &mc::slvl_a},
        {"slvl_a_linea", &mc::slvl_a_linea},
        {"slvl_a_lineb", &mc::slvl_a_lineb},
        {"sdif_a", &mc::sdif_a},
        {"sdif_b", &mc::sdif_b},
        {"sdif_c", &mc::sdif_c},
        {"sdif_d", &mc::sdif_d},
        {"scontinue", &mc::scontinue},
        {"smisc_c", &mc::smisc_c},
        {"smisc_i", &mc::smisc_i},
        {"smisc_d", &mc::smisc_d},
        {"sclear", &mc::sclear},
        {"sclear_bonus", &mc::sclear_bonus},
        {"smisc_b", &mc::smisc_b},
        {"spause", &mc::spause},
        {"spause_a", &mc::spause_a},
        {"spause_b", &mc::spause_b},
        {"smisc_g", &mc::smisc_g},
        {"smisc_h", &mc::smisc_h},
        {"spasscode_error", &mc::spasscode_error},
        {"spasscode_used", &mc::spasscode_used},
        {"spasscode_212211022112120221122112201212211221",
         &mc::spasscode_212211022112120221122112201212211221},
        {"soptions_music", &mc::soptions_music},
        {"soptions_sound", &mc::soptions_sound},
        {"soptions_lan_english_us", &mc::soptions_lan_english_us},
        {"soptions_lan_portuguese_br", &mc::soptions_lan_portuguese_br},
        {"soptions_mobile_standard", &mc::soptions_mobile_standard},
        {"soptions_mobile_mirror", &mc::soptions_mobile_mirror},
        {"soptions_mobile_show", &mc::soptions_mobile_show},
        {"scoming_soon", &mc::scoming_soon},
        {"sloading", &mc::sloading},
        {"chirizuka_lullaby_a", &mc::chirizuka_lullaby_a},
        {"chirizuka_lullaby_b", &mc::chirizuka_lullaby_b},
        {"chirizuka_lullaby_c", &mc::chirizuka_lullaby_c},
        {"chirizuka_lullaby_d", &mc::chirizuka_lullaby_d},
        {"chirizuka_lullaby_e", &mc::chirizuka_lullaby_e},
        {"chirizuka_lullaby_f", &mc::chirizuka_lullaby_f},
    };
    return names;
}

} // namespace state::texts
