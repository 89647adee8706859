/*
 * Finds, builds and initialises lazy screens. A LazyScreens value is turned into a position in the
 * loader map, while a name is looked up in it directly. Both kinds of request then meet in
 * FindNamed, which loads through the LazyPopup and announces a newly initialised screen. Failures
 * are logged and come back as null, which the request and close helpers ignore.
 */
#include "game/ui/screens/UIResourced.h"

#include "game/base/DevLog.h"
#include "game/ui/screens/InfoPagesScript.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

namespace {

// The screens that the game asks for by value, and their names in screens/lazy.yaml.
constexpr std::pair<LazyScreens, std::string_view> kLoaderNames[] = {
    {LazyScreens::GDPR, "gdprConsent"},
    {LazyScreens::GoalCompleted, "goalCompleted"},
    {LazyScreens::NewTower, "towerPickup"},
    {LazyScreens::EnemyAA, "towerAA"},
    {LazyScreens::EnemyAB, "towerAB"},
    {LazyScreens::EnemyInfo, "newEnemy"},
    {LazyScreens::PremiumInfo, "premiumInfo"},
    {LazyScreens::Reimbursement, "reimbursement"},
    {LazyScreens::UnlockPopup, "unlockPopup"},
    {LazyScreens::MergeReminder, "mergeReminder"},
    {LazyScreens::MoneyBagUI, "moneyBagUI"},
    {LazyScreens::OfflineEarningsUI, "offlineEarningsUI"},
    {LazyScreens::AskUsername, "askUsername"},
    {LazyScreens::Leaderboard, "leaderboard"},
    {LazyScreens::EventsUnlocked, "eventsUnlocked"},
    {LazyScreens::EventAnnouncement, "eventAnnouncement"},
    {LazyScreens::TournamentReward, "tournamentReward"},
    {LazyScreens::Offers, "offers"},
    {LazyScreens::RequestPermission, "requestPermission"},
    {LazyScreens::RateUs, "rateUs"},
    {LazyScreens::Kickstart, "kickstart"},
    {LazyScreens::MoneyBoost, "moneyBoost"},
    {LazyScreens::TowerBoost, "towerBoost"},
    {LazyScreens::RetryBoss, "retryBoss"},
    {LazyScreens::RouletteBagUI, "rouletteBagUI"},
    {LazyScreens::MediumCurrencyBagUI, "mediumCurrencyBagUI"},
};

// The largest value that has a name, plus one.
constexpr std::size_t SlotsNeeded() {
    // The largest value in the table is MediumCurrencyBagUI = 30, so this gives 31, exactly what
    // kScreenSlots holds.
    std::size_t slots = 0;
    for (const auto& entry : kLoaderNames) slots = std::max(slots, static_cast<std::size_t>(entry.first) + 1);
    return slots;
}

void ReportFailure(std::string_view screen, std::string_view failure) {
    DevLog::LogError(nullptr, "Could not load LazyScreen {0}\n{1}", screen, failure);
}

// The value's name is made only when there is something to report.
void ReportFailure(LazyScreens screen, std::string_view failure) {
    ReportFailure(EnumText(screen), failure);
}

}  // namespace

REGISTER(UIResourced);

Ref<InfoPopup> UIResourced::GetInstance(LazyScreens screen, bool load, bool initialize) {
    return Find(GetLoader(screen), screen, load, initialize, false);
}

Ref<InfoPopup> UIResourced::GetInstance(std::string_view name, bool load, bool initialize) {
    return Find(GetLoader(name), name, load, initialize, false);
}

// Shared by both kinds of key. The key is used only for reporting, so ScreenName needs no more
// than a matching ReportFailure.
template <class ScreenName>
Ref<InfoPopup> UIResourced::FindNamed(LazyPopup* loader, const ScreenName& name, bool load, bool initialize,
                                      bool always) {
    if (!loader) {
        ReportFailure(name, "It has no loader.");
        return nullptr;
    }
    Ref<InfoPopup> instance;
    try {
        // The parent is looked up only when a screen may be built; a plain look-up passes null.
        instance = loader->GetInstance(load, load ? ResourceParentTransform().Get() : nullptr);
        // Without `load`, an empty result only means that the screen is not built, so it is not
        // reported.
        if (load && !instance) ReportFailure(name, "Its template is missing.");
    } catch (const std::exception& failure) {
        ReportFailure(name, failure.what());
        return nullptr;
    }
    // Outside the try block, so an exception from Initialize or from a listener reaches the
    // caller. A running screen is left as it is unless `always` is set.
    if (instance && initialize && (always || instance->IsNotRunning())) {
        instance->Initialize(*this);
        onScreenReady.Invoke(instance);
    }
    return instance;
}

Ref<InfoPopup> UIResourced::Find(LazyPopup* loader, std::string_view name, bool load, bool initialize, bool always) {
    return FindNamed(loader, name, load, initialize, always);
}

Ref<InfoPopup> UIResourced::Find(LazyPopup* loader, LazyScreens screen, bool load, bool initialize, bool always) {
    return FindNamed(loader, screen, load, initialize, always);
}

Ref<Object> UIResourced::ResourceParentTransform() const {
    // Screens go under the hub's pages object, or under this object while there are no controllers
    // yet.
    return controllers ? &controllers->infoBox->Pages().GetObject() : &GetObject();
}

void UIResourced::RequestPage(const Ref<InfoPopup>& instance) {
    if (instance) instance->RequestPage();
}

void UIResourced::RequestModal(const Ref<InfoPopup>& instance) {
    if (instance) instance->ShowModal();
}

void UIResourced::Close(const Ref<InfoPopup>& instance) {
    if (instance) instance->Close();
}

std::string_view UIResourced::LoaderName(LazyScreens screen) {
    for (const auto& [value, name] : kLoaderNames)
        if (value == screen) return name;
    return {};
}

int UIResourced::PlaceOf(LazyScreens screen) const {
    // Adding a table entry with a value above 30 stops the build here until kScreenSlots is
    // raised.
    static_assert(SlotsNeeded() <= kScreenSlots);
    const auto slot = static_cast<std::size_t>(screen);
    // A negative value becomes a huge unsigned number in the cast, so this one test covers both
    // ends.
    if (slot >= kScreenSlots) return -1;
    // The first entry's address and the entry count together tell whether the cached positions
    // still belong to this map.
    const void* entries = screens.empty() ? nullptr : &*screens.begin();
    if (!places || places->entries != entries || places->count != screens.size()) {
        Places found{entries, screens.size(), {}};
        // Values without a table entry, such as TowerUpgrade, and those whose name is not in the
        // map keep -1.
        found.place.fill(-1);
        for (const auto& [value, name] : kLoaderNames) {
            int place = 0;
            for (const auto& entry : screens) {
                if (entry.first == name) break;
                ++place;
            }
            // If "gdprConsent" is the third entry of the map, `place` stops at 2 and slot 0 (GDPR)
            // gets 2. An unmatched name ends with `place` equal to the size and is not stored.
            if (place < static_cast<int>(screens.size())) found.place.at(static_cast<std::size_t>(value)) = place;
        }
        places = found;
    }
    return places->place.at(slot);
}

bool UIResourced::IsLoaded(LazyScreens screen) const {
    const int place = PlaceOf(screen);
    return place >= 0 && (screens.begin() + place)->second.IsLoaded();
}

LazyPopup* UIResourced::GetLoader(LazyScreens screen) {
    const int place = PlaceOf(screen);
    return place >= 0 ? &(screens.begin() + place)->second : nullptr;
}

LazyPopup* UIResourced::GetLoader(std::string_view name) {
    return screens.Find(name);
}

}  // namespace game
