/*
 * Proposes a random name, follows the player's edits and saves the result on closing. UpdateName
 * keeps userName in step with the field and validates it, and Close repeats that check before it
 * passes the name to playerController.
 */
#include "game/world/screens/UI_AskName.h"

#include "engine/text/Utf8.h"
#include "game/hub/GameSettings.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/UserInteractions.h"

namespace game {

REGISTER(UI_AskName);

void UI_AskName::OnInitialize() {
    InfoPopup::OnInitialize();
    SetRandomName();
}

void UI_AskName::SetRandomName() {
    offeredName = NameGenerator::GetRandomPlayerName(NameGenerator::NameType::DefaultPlayer);
    inputName->SetText(offeredName);
}

// The offered name is taken whole until the player edits it: what is typed first replaces it, and a deletion clears
// it, as with a selected text.
void UI_AskName::UpdateName(const std::string& name) {
    // With "Robin" offered, "Robin!" becomes "!", "Robi" becomes empty and "Max" stays as it is.
    // The offer is cleared before the field is rewritten, so this branch runs once for each offer.
    if (!offeredName.empty() && name != offeredName) {
        const std::string offered = std::exchange(offeredName, std::string());
        const std::string replaced = name.starts_with(offered)   ? name.substr(offered.size())
                                     : offered.starts_with(name) ? std::string()
                                                                 : name;
        if (replaced != name) return inputName->SetText(replaced);
    }
    userName = name;
    ValidateName();
}

UI_AskName::UsernameError UI_AskName::CheckValidity() const {
    const UserInteractions& rules = *controllers->gameSettings->userInteractions;
    // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
    // as two.
    const int length = static_cast<int>(utf8::Utf16Length(userName));
    if (length < rules.userNameMinimumLength) return UsernameError::TooShort;
    return length > rules.userNameMaximumLength ? UsernameError::TooLong : UsernameError::NoError;
}

bool UI_AskName::ValidateName() {
    const UserInteractions& rules = *controllers->gameSettings->userInteractions;
    const UsernameError error = CheckValidity();
    const bool isValid = error == UsernameError::NoError;
    txtError->SetText(isValid ? "" : (error == UsernameError::TooShort ? rules.txtTooShort : rules.txtTooLong).Text());
    onError.Invoke(!isValid);
    return isValid;
}

void UI_AskName::Close() {
    if (!ValidateName()) return;
    controllers->playerController->SetName(userName);
    InfoPopup::Close();
}

}  // namespace game
