#include "app/subsystems.hpp"

namespace actors {

void register_kinds(rt::World&) {}

} // namespace actors
