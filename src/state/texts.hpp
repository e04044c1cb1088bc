// The UI texts as tables: one per language, plus the start-up wording, and the one writer that
// puts a table into the state object with the platform's control names spliced in.
#pragma once

#include "state/master_controller.hpp"

#include <string_view>
#include <vector>

namespace state::texts {

using mc = master_controller;
using Text = std::string mc::*;

enum class Splice { none, jump, fire };

// A text: a literal, or a literal, a control name and a literal joined.
struct Row {
    Text field;
    std::string_view before;
    Splice splice = Splice::none;
    std::string_view after = {};
};

struct Controls {
    std::string_view jump_mobile, jump_desktop, fire_mobile, fire_desktop;
    std::string_view hint_mobile, hint_desktop; // put before a control name in the run's hints
};

struct Table {
    Controls controls;
    std::vector<Row> rows; // every text but the control names and hints
};

const Table& english();
const Table& portuguese();
// The wording the state object starts with, before a language is settled.
const Table& startup_english();

// Control names first (mobile, then desktop's over them), then every other row, spliced with the
// names as they stand: later changes of the names do not follow.
void write(mc& m, const Table& t, bool desktop);

struct Named {
    std::string_view name;
    Text field;
};
// Every text field by name.
const std::vector<Named>& all();

} // namespace state::texts
