#include "state/set_language.hpp"

#include "runtime/engine.hpp"
#include "state/master_controller.hpp"
#include "state/texts.hpp"

namespace state {

void set_language::on_create()
{
    master_controller& m = mc();
    // Settled for this run only: the file keeps 0, so the system is asked again next time.
    if (m.options_language == kLanguageUnset)
        m.options_language = rt::sys().language == "pt" ? kPortuguese : kEnglish;

    const bool desktop = m.desktop();
    switch (m.options_language) {
    case kEnglish:
        texts::write(m, texts::english(), desktop);
        break;
    case kPortuguese:
        texts::write(m, texts::portuguese(), desktop);
        break;
    default:
        // A language the game does not know: the start-up wording stays.
        destroy();
        break;
    }
}

} // namespace state
