/*
 * Holds one reward tile, which passes its text on through an event and keeps a link to the pool it
 * must return to.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/identity/KickstartType.h"
#include "game/base/pools/PrefabPool.h"
#include "game/base/values/BigValue.h"

namespace game {

class KickstartOfferController;

// The tile of one kick-start reward.
class KickstartOffer : public GameBehaviour {
public:
    void SetText(const std::string& text) { onChangeText.Invoke(text); }
    void Deactivate();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, type, onChangeText);
    }

    KickstartType type = KickstartType::NONE;
    // Set by the pool at each spawn; Deactivate dereferences it, so a tile made elsewhere needs it
    // too.
    Ref<KickstartOfferController> controller;

private:
    Event<std::string> onChangeText;
};

}  // namespace game
