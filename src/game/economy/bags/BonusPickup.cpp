#include "game/economy/bags/BonusPickup.h"

namespace game {

namespace {
constexpr std::string_view kShow = "Show";
}

void BonusPickup::ShowAt(Vec2 position) {
    if (Shown()) return;
    Show();
    animator->SetBool(kShow, true);
    SetPosition(position);
    OnShown();
}

void BonusPickup::Close() {
    if (Shown()) animator->SetBool(kShow, false);
}

void BonusPickup::Interact() {
    // A bag on its way out may already have paid.
    if (animator->GetBool(kShow)) OnTapped();
}

}  // namespace game
