// The run's backdrop: the parallax town layers and the clouds.
#pragma once

#include "runtime/world.hpp"

namespace run {

void register_scenery(rt::World& w);

} // namespace run
