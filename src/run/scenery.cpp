#include "run/scenery.hpp"

namespace run {

void register_scenery(rt::World&) {}

} // namespace run
