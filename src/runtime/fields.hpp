// Named access to an instance's fields, for tools and tests that name them as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class Fields {
public:
    virtual ~Fields() = default;
    virtual void field(std::string_view name, double& v) = 0;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, int64_t& v) = 0;
    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;
};

} // namespace rt
