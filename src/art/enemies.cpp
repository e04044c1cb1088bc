#include "art/families.hpp"
#include "art/image.hpp"

namespace art {

void register_enemies(rt::Assets&) {}

} // namespace art
