#pragma once

#include "game/Prelude.h"
#include "game/base/ui/ScreenInfo.h"

namespace game {

NAMED_ENUM(AspectRatioFixType, Width, Height, SizeDelta, PositionAbsolute, Scale, LocalPosition);

// Moves, resizes or scales one object for the window's shape, each time it is shown. Without a fix for that
// shape the object goes back to its own place and scale.
class AspectRatioFix : public Component {
public:
    struct Fix {
        // On a canvas, PositionAbsolute is the offset from the anchors; elsewhere it is a place in the world.
        void ApplyFix(Object& target) const;
        bool UsesPosition() const {
            return type == AspectRatioFixType::PositionAbsolute || type == AspectRatioFixType::LocalPosition;
        }

        static constexpr void Describe(auto& d) {
            FIELDS(d, aspectRatio, type, height, width, deltaSize, position, scale);
        }

        ScreenInfo::AspectRatioType aspectRatio = ScreenInfo::AspectRatioType::None;
        AspectRatioFixType type = AspectRatioFixType::Width;
        float height = 0;
        float width = 0;
        Vec2 deltaSize{0};
        Vec2 position{0};
        Vec2 scale{1};
    };

    // Its own object unless content names another.
    Object& Target() const { return target ? *target : GetObject(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, target, scrollFixes);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Object> target;
    std::vector<Fix> scrollFixes;
    Vec2 originalPos{0};
    Vec2 originalScale{1};
};

}  // namespace game
