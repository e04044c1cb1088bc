#include "app/subsystems.hpp"

namespace state {

void register_kinds(rt::World&) {}

} // namespace state

namespace state {
void startup(rt::World&) {}
} // namespace state
