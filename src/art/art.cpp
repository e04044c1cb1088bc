#include "app/subsystems.hpp"

namespace art {

void register_all(rt::Assets&) {}

} // namespace art
