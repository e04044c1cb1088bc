#include "state/master_controller.hpp"

#include "runtime/engine.hpp"

#include <stdexcept>

namespace state {

master_controller* mc_if_present()
{
    return rt::world().first<master_controller>();
}

master_controller& mc()
{
    if (auto* m = mc_if_present()) return *m;
    throw std::logic_error("master_controller asked for before start-up");
}

void master_controller::on_create() {}
void master_controller::on_key_pressed() {}
void master_controller::on_key_held() {}
void master_controller::fields(rt::Fields& f)
{
    Instance::fields(f);
}
void master_controller::set_volume_step(int step)
{
    vol_step = step < 0 ? 0 : step > kVolumeSteps ? kVolumeSteps : step;
    vol = static_cast<double>(vol_step) / kVolumeSteps;
}

} // namespace state
