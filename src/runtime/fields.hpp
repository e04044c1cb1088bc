// Named access to an instance's fields, for tools and tests that name them as text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace rt {

// How a kind lists its fields (Instance::fields); reach them through each_field and with_field below.
class Fields {
public:
    virtual ~Fields() = default;
    virtual void field(std::string_view name, double& v) = 0;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, int64_t& v) = 0;
    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;

    // A small code kept as an enum reads and writes as its whole number.
    template <class E>
    requires std::is_enum_v<E>
    void field(std::string_view name, E& v)
    {
        int n = static_cast<int>(v);
        field(name, n);
        v = static_cast<E>(n);
    }
};

class Instance;

// One field of an instance while it is handed over: its name and where its value lives. The place
// is good only inside the call that hands it over (a code kept as an enum is lent as a whole number).
struct FieldRef {
    std::string_view name;
    std::variant<double*, int*, int64_t*, bool*, std::string*> place;
};

// The one way to reach an instance's fields by name: every field it lists, in its order.
void each_field(Instance& i, const std::function<void(const FieldRef&)>& fn);
// The first field called name; false when the instance lists none.
bool with_field(Instance& i, std::string_view name, const std::function<void(const FieldRef&)>& fn);
// A number or flag field as a number; false when there is none, or it holds text.
bool read_number(Instance& i, std::string_view name, double& out);
// A number or flag field set from a number, converted to its type; false when there is none, or it
// holds text.
bool write_number(Instance& i, std::string_view name, double value);

} // namespace rt
