// The language selector: settles the language and rewrites every text, all in its creation.
#pragma once

#include "runtime/world.hpp"

namespace state {

enum Language { kLanguageUnset = 0, kEnglish = 1, kPortuguese = 2 };

struct set_language : rt::Object<set_language, rt::Instance> {
    void on_create() override;
};

} // namespace state
