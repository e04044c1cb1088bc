#include "art/families.hpp"
#include "art/image.hpp"

namespace art {

void register_player_fx(rt::Assets&) {}

} // namespace art
