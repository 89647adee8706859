#pragma once

#include "game/Prelude.h"

// Components that content uses to move, turn, scale and size their objects.
namespace game {

class TransformCopy : public Component {
public:
    void CopyLocalPosition(const Ref<Object>& from) { GetObject().SetLocalPosition(from->LocalPosition()); }
    void CopyLocalRotation(const Ref<Object>& from) { GetObject().SetLocalRotation(from->LocalRotation()); }
    void CopyLocalScale(const Ref<Object>& from) { GetObject().SetLocalScale(from->LocalScale()); }
    void CopyLocalRotationScale(const Ref<Object>& from);
    void CopyLocal(const Ref<Object>& from);

    static void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, CopyLocalPosition, CopyLocalRotation, CopyLocalScale, CopyLocalRotationScale, CopyLocal);
    }
};

class RotateMe : public Component {
public:
    void SetAngle(float degrees) { Rotated().SetLocalRotation(clockwise ? -degrees : degrees); }
    // Points the up axis this way.
    void SetLookdir(Vec2 direction) { Rotated().SetRotation(AngleOf(direction) - 90); }

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, rotate, clockwise);
        OPERATIONS(d, SetAngle, SetLookdir);
    }

private:
    Object& Rotated() const { return rotate ? *rotate : GetObject(); }

    // Its own object when empty.
    Ref<Object> rotate;
    bool clockwise = false;
};

class RandomRotation : public Component {
public:
    void RotateNow();

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, atStart);
        OPERATIONS(d, RotateNow);
    }

private:
    void OnStart() override;

    bool atStart = false;
};

// Puts its object at a new place near its parent whenever it is enabled, so that things which share a spot fan out.
class RandomOffset : public Component {
public:
    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, reach);
    }

private:
    void OnEnable() override;

    // To either side, along each axis.
    Vec2 reach{0};
};

// Moves its object under another whenever it is enabled, without moving it on the screen.
class SetParent : public Component {
public:
    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, parent);
    }

private:
    void OnEnable() override { GetObject().SetParent(parent); }

    Ref<Object> parent;
};

class Scaler : public Component {
public:
    // Also shows the object afresh, which restarts whatever it does when shown.
    void SetScale(float scale);
    void SetScaleNoVis(float scale) { GetObject().SetLocalScale(offset + baseScale * scale); }

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, baseScale, offset);
        OPERATIONS(d, SetScale, SetScaleNoVis);
    }

private:
    Vec2 baseScale{1};
    Vec2 offset{0};
};

// Makes another rectangle follow the size of its own, in the two frames after each change.
class SizeCopyOnChange : public Component {
public:
    void UpdateLayout();
    void StopRunning() { run = 0; }

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, copyTo, copyHeight, copyWidth, add);
        OPERATIONS(d, UpdateLayout, StopRunning);
    }

private:
    void OnEnable() override { StopRunning(); }
    void OnRectChanged() override;
    Task CopyWhilePending();

    Ref<Object> copyTo;
    bool copyHeight = false;
    bool copyWidth = false;
    Vec2 add{0};
    TaskHandle running;
    // Updates still to come.
    int run = 0;
};

}  // namespace game
