/*
 * Copies position, rotation or scale from another object in local space. Two objects under
 * different parents therefore get equal local values, but may still look different on the screen.
 * The source reference must not be empty.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

class TransformCopy : public Component {
public:
    void CopyLocalPosition(const Ref<Object>& from) { GetObject().SetLocalPosition(from->LocalPosition()); }
    void CopyLocalRotation(const Ref<Object>& from) { GetObject().SetLocalRotation(from->LocalRotation()); }
    void CopyLocalScale(const Ref<Object>& from) { GetObject().SetLocalScale(from->LocalScale()); }
    void CopyLocalRotationScale(const Ref<Object>& from);
    void CopyLocal(const Ref<Object>& from);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, CopyLocalPosition, CopyLocalRotation, CopyLocalScale, CopyLocalRotationScale, CopyLocal);
    }
};

}  // namespace game
