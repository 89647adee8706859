#pragma once

#include "game/Prelude.h"
#include "game/cards/chests/ParticleRarity.h"
#include "game/cards/tiles/BaseCardScript.h"

namespace game {

class LootboxOpeningScript;

// The one big card on which a chest's drops are revealed, one after another. Its animation calls for the sound, the
// burst and the shake, and reports when the card has arrived and when it has gone.
class CardLootboxScript : public BaseCardScript {
public:
    void Setup(std::shared_ptr<CardState> state, const DropResult& dropInfo, std::uint32_t amount);
    // Hurries a card that is arriving, unless it is legendary, and sends away one that has arrived.
    void OnClick();
    bool IsSpawning() const { return stage != Stage::Gone; }

    HUB_PARTS(hapticController, audio, gameSettings);

    static constexpr void Describe(auto& d) {
        BaseCardScript::Describe(d);
        REQUIRED_FIELDS(d, animator);
        FIELDS(d, hurryUpSpeed, cardParticlesGems, cardParticlesMoney, cardParticlesMediumCurrency, particlesRarity);
        OPERATIONS(d, RevealAnimationDone, OnCloseCardDone, PlayRevealSound, PlayRarityParticles, DoShakeScreen,
                   FireHapticFeedback);
    }

    Ref<LootboxOpeningScript> parent;

protected:
    void OnInitialize() override;

private:
    enum class Stage { Appearing, Shown, Gone };

    void RevealAnimationDone() { stage = Stage::Shown; }
    void OnCloseCardDone() { stage = Stage::Gone; }
    void PlayRevealSound();
    void PlayRarityParticles();
    void DoShakeScreen();
    void FireHapticFeedback();

    Ref<Animator> animator;
    float hurryUpSpeed = 100;
    ParticleRarity cardParticlesGems;
    ParticleRarity cardParticlesMoney;
    ParticleRarity cardParticlesMediumCurrency;
    ParticleRarity particlesRarity;
    Stage stage = Stage::Appearing;
};

}  // namespace game
