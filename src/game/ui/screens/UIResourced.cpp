#include "game/ui/screens/UIResourced.h"

#include "game/base/DevLog.h"
#include "game/hub/GameController.h"
#include "game/hub/UIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoPagesScript.h"

namespace game {

namespace {

void ReportFailure(std::string_view screen, std::string_view failure) {
    DevLog::LogError(nullptr, "Could not load LazyScreen {0}\n{1}", screen, failure);
}

}  // namespace

REGISTER(UIResourced);

Ref<InfoPopup> LazyPopup::GetInstance(bool load, Object* parent) {
    if (!UIResourced::uiResourced) DevLog::LogError(this, "UI Resourced has not yet been initialized");
    return LazyInstance::GetInstance(load, parent);
}

void LazyPopup::OnCloseCallback() {
    const Ref<UIResourced> holder = UIResourced::uiResourced;
    // A hidden holder runs no tasks.
    if (!holder || !holder->IsActiveInHierarchy()) return LazyInstance::OnCloseCallback();
    if (instance) holder->StartTask(HandleCloseCallback());
}

Ref<InfoPopup> UIResourced::GetInstance(LazyScreens screen, bool load, bool initialize) {
    LazyPopup* loader = GetLoader(screen);
    if (!loader) {
        ReportFailure(EnumText(screen), "It has no loader.");
        return nullptr;
    }
    Ref<InfoPopup> instance = Load(*loader, EnumName(screen), load);
    if (instance && initialize && instance->IsNotRunning()) instance->Initialize(*this);
    return instance;
}

Ref<InfoPopup> UIResourced::Load(LazyPopup& loader, std::string_view name, bool load) {
    try {
        Ref<InfoPopup> instance = loader.GetInstance(load, load ? ResourceParentTransform().Get() : nullptr);
        if (load && !instance) ReportFailure(name, "Its template is missing.");
        return instance;
    } catch (const std::exception& failure) {
        ReportFailure(name, failure.what());
        return nullptr;
    }
}

Ref<Object> UIResourced::ResourceParentTransform() const {
    return gameController ? &gameController->uiController->inGameMenu->infoPages->GetObject() : &GetObject();
}

void UIResourced::RequestPage(LazyScreens screen) {
    if (const Ref<InfoPopup> instance = GetInstance(screen)) instance->RequestPage();
}

void UIResourced::RequestModal(LazyScreens screen) {
    if (const Ref<InfoPopup> instance = GetInstance(screen)) instance->ShowModal();
}

void UIResourced::Close(LazyScreens screen) {
    if (const Ref<InfoPopup> instance = GetInstance(screen, false, false)) instance->Close();
}

LazyPopup* UIResourced::GetLoader(LazyScreens screen) {
    switch (screen) {
        case LazyScreens::GDPR: return &gdprConsent;
        case LazyScreens::OfflineEarningsUI: return &offlineEarningsUI;
        case LazyScreens::Kickstart: return &kickstart;
        case LazyScreens::MoneyBoost: return &moneyBoost;
        case LazyScreens::TowerBoost: return &towerBoost;
        case LazyScreens::AskUsername: return &askUsername;
        case LazyScreens::RateUs: return &rateUs;
        case LazyScreens::RetryBoss: return &retryBoss;
        case LazyScreens::GoalCompleted: return &goalCompleted;
        case LazyScreens::UnlockPopup: return &unlockPopup;
        case LazyScreens::MergeReminder: return &mergeReminder;
        case LazyScreens::EnemyInfo: return &newEnemy;
        case LazyScreens::NewTower: return &towerPickup;
        case LazyScreens::EnemyAA: return &towerAA;
        case LazyScreens::EnemyAB: return &towerAB;
        case LazyScreens::PremiumInfo: return &premiumInfo;
        case LazyScreens::Reimbursement: return &reimbursement;
        case LazyScreens::Offers: return &offers;
        case LazyScreens::RequestPermission: return &requestPermission;
        case LazyScreens::Leaderboard: return &leaderboard;
        case LazyScreens::EventsUnlocked: return &eventsUnlocked;
        case LazyScreens::EventAnnouncement: return &eventAnnouncement;
        case LazyScreens::TournamentReward: return &tournamentReward;
        case LazyScreens::MoneyBagUI: return &moneyBagUI;
        case LazyScreens::RouletteBagUI: return &rouletteBagUI;
        case LazyScreens::MediumCurrencyBagUI: return &mediumCurrencyBagUI;
        case LazyScreens::TowerUpgrade: break;
    }
    return nullptr;
}

}  // namespace game
