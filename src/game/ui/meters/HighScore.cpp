/*
 * Loads, shows and saves the best score. SetSaveController must come first, as the other methods
 * use the store without a test.
 */
#include "game/ui/meters/HighScore.h"

#include "game/base/persistence/ISaveController.h"

namespace game {

REGISTER(HighScore);

void HighScore::SetSaveController(ISaveController& store) {
    saveController = &store;
    Reload();
}

void HighScore::Reload() {
    lastValue = saveController->GetInt(storedValue);
    // Zero stands for no score yet, so a stored 0 hides the counter.
    if (lastValue == 0) {
        Hide();
    } else {
        SetValue(lastValue);
        UpdateText();
    }
    onValueChanged.AddLazyListener(this, &HighScore::SetHighscore);
}

void HighScore::SetHighscore(int score) {
    // An equal score is not written again: with 50 stored, 50 is ignored and 51 is saved.
    if (score <= lastValue) return;
    lastValue = score;
    saveController->SetInt(storedValue, score);
}

void HighScore::ResetStoredValue() {
    lastValue = 0;
    // Written directly, since SetHighscore would refuse a lower value.
    saveController->SetInt(storedValue, 0);
}

bool HighScore::HandleValue(int value, bool higher) {
    if (!higher) {
        onValueDown.Invoke(value);
        return false;
    }
    SetHighscore(value);
    onValueChanged.Invoke(value);
    onValueUp.Invoke(value);
    return true;
}

}  // namespace game
