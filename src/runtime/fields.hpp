// Named access to an instance's fields, for tools and tests that name them as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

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

} // namespace rt
