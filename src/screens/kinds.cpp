#include "app/subsystems.hpp"

namespace screens {

void register_kinds(rt::World&) {}

} // namespace screens
