/*
 * Finds fields by having the instance list them all to a visitor, which passes on either every one
 * or the first match. Numbers are read and written through the pointer lent to the callback. No
 * table of fields is kept, so each lookup walks the whole list.
 */
#include "runtime/fields.hpp"

#include "runtime/world.hpp"

namespace rt {

namespace {
// Lists an instance's fields to a callback, stopping at the first of a name when one is asked for.
class Lister : public Fields {
public:
    Lister(const std::function<void(const FieldRef&)>& fn, std::string_view only, bool one)
        : fn_(fn), only_(only), one_(one)
    {
    }
    bool found = false;
    void field(std::string_view n, double& v) override { hand(n, &v); }
    void field(std::string_view n, int& v) override { hand(n, &v); }
    void field(std::string_view n, int64_t& v) override { hand(n, &v); }
    void field(std::string_view n, bool& v) override { hand(n, &v); }
    void field(std::string_view n, std::string& v) override { hand(n, &v); }

private:
    template <class T> void hand(std::string_view n, T* v)
    {
        // The listing cannot be cut short, so once a match is found the later fields are just
        // ignored, even those of the same name.
        if (one_ && (found || n != only_)) return;
        found = true;
        fn_(FieldRef{n, v});
    }
    // Held by reference, so a Lister must not outlive the call that made it.
    const std::function<void(const FieldRef&)>& fn_;
    std::string_view only_;
    bool one_;
};

// Merges lambdas into one visitor. The exact std::string* overload wins over the generic one,
// which keeps text out of the numeric casts.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
} // namespace

void each_field(Instance& i, const std::function<void(const FieldRef&)>& fn)
{
    Lister l(fn, {}, false);
    i.fields(l);
}

bool with_field(Instance& i, std::string_view name, const std::function<void(const FieldRef&)>& fn)
{
    Lister l(fn, name, true);
    i.fields(l);
    return l.found;
}

// Leaves out untouched when it returns false.
bool read_number(Instance& i, std::string_view name, double& out)
{
    bool number = false;
    with_field(i, name, [&](const FieldRef& f) {
        std::visit(Overloaded{[](std::string*) {},
                              [&](auto* v) {
                                  out = static_cast<double>(*v);
                                  number = true;
                              }},
                   f.place);
    });
    return number;
}

// The cast drops fractions, so 2.9 is stored as 2 in an int, while a bool becomes true for
// anything but 0. The value must fit the field's type.
bool write_number(Instance& i, std::string_view name, double value)
{
    bool number = false;
    with_field(i, name, [&](const FieldRef& f) {
        std::visit(Overloaded{[](std::string*) {},
                              [&](auto* v) {
                                  *v = static_cast<std::remove_reference_t<decltype(*v)>>(value);
                                  number = true;
                              }},
                   f.place);
    });
    return number;
}

} // namespace rt
