#include "art/families.hpp"
#include "art/image.hpp"

namespace art {

void register_menus(rt::Assets&) {}

} // namespace art
