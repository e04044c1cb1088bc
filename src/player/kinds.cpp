#include "app/subsystems.hpp"

namespace player {

void register_kinds(rt::World&) {}

} // namespace player
