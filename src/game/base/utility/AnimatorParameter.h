#pragma once

#include "game/Prelude.h"

namespace game {

// The name of an animator's parameter, as a field that content can change. An Animator takes it as it is.
struct AnimatorParameter {
    AnimatorParameter() = default;
    AnimatorParameter(const char* name) : parameter(name) {}

    // Gives the parameter a name unless it has one.
    void Setup(std::string_view name) {
        if (parameter.empty()) parameter = name;
    }
    operator std::string_view() const { return parameter; }

    std::string parameter;
};

inline void ReadContent(const ContentNode& node, AnimatorParameter& value) {
    value.parameter = node.Scalar();
}

}  // namespace game
