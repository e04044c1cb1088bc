#include "app/subsystems.hpp"
#include "state/master_controller.hpp"
#include "state/run_flow.hpp"
#include "state/set_language.hpp"
#include "state/transitions.hpp"

namespace state {

void register_kinds(rt::World& w)
{
    w.add<master_controller>({.name = "master_controller", .persistent = true, .visible = false});
    w.add<set_language>({.name = "set_language", .visible = false});
    register_run_flow(w);
    register_transitions(w);
}

// The state object comes before every other instance, so its creation handler has finished
// before anything else runs a handler.
void startup(rt::World& w)
{
    w.create<master_controller>(0, 0);
}

} // namespace state
