#include "game/services/notifications/CustomNotificationID.h"

namespace game {

std::string CreateIDString(CustomNotificationID kind, int id) {
    return Format("{0}:{1}", EnumText(kind), id);
}

NotificationID SplitIDString(std::string_view text) {
    // The first notifications had bare ids, and were all about the free chest.
    CustomNotificationID kind = CustomNotificationID::FreeLootbox;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        kind = ParseEnum<CustomNotificationID>(text.substr(0, colon)).value_or(CustomNotificationID::Invalid);
        text.remove_prefix(colon + 1);
        text = text.substr(0, text.find(':'));
    }
    const std::optional<int> id = ParseInt(text);
    return {kind, id.value_or(0), id.has_value()};
}

}  // namespace game
