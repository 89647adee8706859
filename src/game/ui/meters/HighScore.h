#pragma once

#include "game/Prelude.h"
#include "game/base/components/Counter.h"

namespace game {

class ISaveController;

// A counter that keeps its best value in a store. It hides itself while there is none.
class HighScore : public Counter {
public:
    void SetSaveController(ISaveController& store);
    void Reload();
    void SetHighscore(int score);
    void ResetStoredValue();
    void UpdateText() { onValueChanged.Invoke(lastValue); }

    static constexpr void Describe(auto& d) {
        Counter::Describe(d);
        FIELDS(d, storedValue);
        OPERATIONS(d, Reload, SetHighscore, ResetStoredValue, UpdateText);
    }

protected:
    bool HandleValue(int value, bool higher) override;

private:
    Ref<ISaveController> saveController;
    std::string storedValue = "Highscore";
};

}  // namespace game
