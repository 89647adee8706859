#pragma once

#include "game/Prelude.h"
#include "game/base/components/Counter.h"

namespace game {

// A counter that reports a burst of changes once, when it has come to rest, and then starts from zero.
class ScoreBuffer : public Counter {
public:
    void Reset();

    static constexpr void Describe(auto& d) {
        Counter::Describe(d);
        FIELDS(d, timeToRest, onRest);
        OPERATIONS(d, Reset);
    }

    Event<int> onRest;

protected:
    void OnCreate() override { Reset(); }
    bool HandleValue(int value, bool higher) override;

private:
    void OnUpdate() override;

    float timeToRest = 2.6f;
    std::optional<double> restsAt;
};

}  // namespace game
