/*
 * Chooses the wording of the quit question each time it is shown, quoting the reason when saving
 * has failed.
 */
#include "game/ui/screens/QuitConfirmationUI.h"

#include "game/persistence/SaveStatus.h"

namespace game {

void QuitConfirmationUI::ShowModal() {
    if (const std::optional<std::string> reason = SaveStatus::FailureReason()) {
        question->SetTerm("quitQuestionUnsaved");
        question->SetParameter("value", *reason);
    } else {
        question->SetTerm("quitQuestion");
    }
    InfoPopup::ShowModal();
}

}  // namespace game
