#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/ExclamationMarker.h"

namespace game {

// The badge of the bottom bar's collection button. It is lit while a new tower card has not been looked at, or some
// card can be levelled up.
class CollectionButtonUIController : public GameBehaviour {
public:
    void MarkNewCard() { hasNewCardInCollections = true; }
    void UnMarkNewCard() { hasNewCardInCollections = false; }

    HUB_PARTS(cardController);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, marker);
        FIELDS(d, flair);
    }

protected:
    void OnInitialize() override;

private:
    void OnUpdate() override;

    Ref<ExclamationMarker> marker;
    Ref<Object> flair;
    bool hasNewCardInCollections = false;
};

}  // namespace game
