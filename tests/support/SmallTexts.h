#pragma once

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "playtest/Sight.h"

namespace testing_support {

// The texts on screen that a phone 360 page pixels across draws smaller than 11 page pixels, each with its path and
// its size, for a screen of 1080 pixels across (three to one). Every text shown goes into `seen`.
inline std::vector<std::string> TextsTooSmallOnANarrowPhone(std::set<std::string>& seen) {
    constexpr float kPixelsPerPagePixel = 3;
    constexpr float kSmallestLetters = 11;
    std::vector<std::string> small;
    for (const engine::Ref<engine::Object>& object : playtest::Sight::Visible([](engine::Object& o) {
             const engine::Ref<engine::Text> text = o.GetComponent<engine::Text>();
             return text && text->IsEnabled() && !text->PlainText().empty();
         })) {
        const engine::Ref<engine::Text> text = object->GetComponent<engine::Text>();
        seen.insert(text->PlainText());
        const float letters = glm::distance(engine::WorldToScreen(object->ToWorld({0, 0})),
                                            engine::WorldToScreen(object->ToWorld({0, text->ShownSize()}))) /
                              kPixelsPerPagePixel;
        if (letters < kSmallestLetters)
            small.push_back(fmt::format("{} \"{}\" {:.2f}", object->Path(), text->PlainText(), letters));
    }
    return small;
}

}  // namespace testing_support
