#include "game/persistence/SaveSettings.h"

namespace game {

SerializationExtensions::Layers SaveSettings::GetLayers() const {
    if (AppKey.empty())
        throw std::invalid_argument(
            "Device specific storage is unsupported, for each project find CustomSave prefab and hit the AppKey button "
            "once, apply and commit, then never touch it again!");
    const std::optional<SymmetricKey> key = DeviceStorage::LoadData(AppKey, SaveKey);
    return {compressed, encrypted ? key : std::nullopt};
}

void SaveSettings::Check() const {
    try {
        GetLayers();
    } catch (const std::invalid_argument& problem) {
        Require(false, problem.what());
    }
}

}  // namespace game
