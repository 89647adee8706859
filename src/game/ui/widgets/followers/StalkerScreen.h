#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/followers/Stalker.h"

namespace game {

// A follower that converts the target's position between the world, the screen and a canvas.
class StalkerScreen : public Stalker {
public:
    NESTED_ENUM(ConversionType, WorldToScreen, WorldToView, ScreenToWorld);

    Vec2 TargetPosition() const override;
    void SetTarget(Ref<Object> value) { Stalk(std::move(value)); }

    static constexpr void Describe(auto& d) {
        Stalker::Describe(d);
        FIELDS(d, camera, conversionType, rootCanvasRect);
        OPERATIONS(d, SetTarget);
    }

private:
    // The camera in use when empty.
    Ref<Camera> camera;
    ConversionType conversionType = ConversionType::WorldToView;
    Ref<Object> rootCanvasRect;
};

}  // namespace game
