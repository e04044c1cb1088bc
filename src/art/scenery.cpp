#include "art/families.hpp"
#include "art/image.hpp"

namespace art {

void register_scenery(rt::Assets&) {}

} // namespace art
