#include "player/character_spawn.hpp"

#include "player/effects.hpp"
#include "player/jump_button.hpp"
#include "player/robot.hpp"
#include "player/shoot_button.hpp"
#include "state/run_flow.hpp"

namespace player {

namespace {
// YOTTA comes only while the opening piece is in its spawn window; without an opening piece
// (a test room, the chunk tester) nothing holds it back.
bool opening_piece_allows()
{
    const rt::Instance* piece = state::first_of("lvl_a01");
    return !piece || piece->x <= 3;
}
} // namespace

void character_spawn::on_step()
{
    auto& w = rt::world();
    w.create<character_spawn_effect>(148, 0);
    // The controls come before the robot so that their input reaches it in the same frame.
    w.create<jump_button>(0, 0);
    w.create<shoot_button>(0, 0);
    w.create<state::pause_object>(0, 0);

    const int robot = static_cast<int>(mc().player);
    if (robot >= 1 && robot <= state::kRobotCount &&
        (robot != static_cast<int>(Robot::yotta) || opening_piece_allows())) {
        w.destroy_all<object66>();
        w.create(w.kind_or_throw(kRobotKinds[robot - 1]), kSpawnX, kSpawnY);
    }
    destroy();
}

} // namespace player
