#include "app/subsystems.hpp"

namespace run {

void register_kinds(rt::World&) {}

} // namespace run
