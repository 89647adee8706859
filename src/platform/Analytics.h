#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The studio's own analytics, separate from the publisher's.
class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    virtual void CustomEvent(std::string_view name, const Parameters& parameters = {}) = 0;
};

}  // namespace platform
