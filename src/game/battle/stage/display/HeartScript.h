#pragma once

#include "game/Prelude.h"

namespace game {

// Remembers that a creep has entered the trigger on its object.
class HeartScript : public Component {
public:
    bool IsTouched() const { return isTouched; }
    void Reset() { isTouched = false; }

protected:
    void OnTriggerEnter(CircleCollider& other) override;

private:
    bool isTouched = false;
};

}  // namespace game
