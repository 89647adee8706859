#pragma once

#include "engine/ui/TextField.h"
#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// Asks for the name that the leaderboard shows. It proposes one, and stays open until the name is acceptable.
class UI_AskName : public InfoPopup {
public:
    enum class UsernameError { NoError, TooShort, TooLong, NotAllowed };

    void SetRandomName();
    void UpdateName(const std::string& name);
    UsernameError CheckValidity() const;
    // Shows what is wrong with the name, and answers whether nothing is.
    bool ValidateName();
    void Close() override;

    HUB_PARTS(playerController, gameSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, inputName, txtError);
        FIELDS(d, onError);
        OPERATIONS(d, UpdateName, SetRandomName);
    }

protected:
    void OnInitialize() override;

private:
    Ref<TextField> inputName;
    Ref<SetTextCore> txtError;
    BoolEvent onError;
    std::string userName;
    // The name the screen came up with, while it stands as it was offered.
    std::string offeredName;
};

}  // namespace game
