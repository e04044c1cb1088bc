#include "app/subsystems.hpp"

namespace pieces {

void register_kinds(rt::World&) {}

} // namespace pieces
