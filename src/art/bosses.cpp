#include "art/families.hpp"
#include "art/image.hpp"

namespace art {

void register_bosses(rt::Assets&) {}

} // namespace art
