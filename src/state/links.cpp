#include "state/links.hpp"

#include "art/names.hpp"
#include "runtime/fields.hpp"

#include <algorithm>
#include <string>

namespace state {

namespace {
// Finds one field by name and reads or writes it as a number.
class NumberField : public rt::Fields {
public:
    NumberField(std::string_view name, const double* write) : name_(name), write_(write) {}
    bool found = false;
    double value = 0;
    void field(std::string_view n, double& v) override { visit(n, v); }
    void field(std::string_view n, int& v) override { visit(n, v); }
    void field(std::string_view n, int64_t& v) override { visit(n, v); }
    void field(std::string_view n, bool& v) override { visit(n, v); }
    void field(std::string_view, std::string&) override {}

private:
    template <class T> void visit(std::string_view n, T& v)
    {
        if (found || n != name_) return;
        found = true;
        if (write_) v = static_cast<T>(*write_);
        value = static_cast<double>(v);
    }
    std::string_view name_;
    const double* write_;
};
} // namespace

bool read_number(rt::Instance& i, std::string_view name, double& out)
{
    NumberField f(name, nullptr);
    i.fields(f);
    if (f.found) out = f.value;
    return f.found;
}

bool write_number(rt::Instance& i, std::string_view name, double value)
{
    NumberField f(name, &value);
    i.fields(f);
    return f.found;
}

void draw_cover(rt::Color color, double ani)
{
    if (ani <= 0) return;
    // A 16-pixel square drawn 33 by 20 times over covers the 528 by 296 screen.
    static constexpr double kAcross = 33, kDown = 20;
    const int image = rt::assets().image_id(art::names::kCover);
    rt::draw().image(image, 0, 0, 0, kAcross, kDown, 0, color, std::min(1.0, ani / 100));
}

} // namespace state
