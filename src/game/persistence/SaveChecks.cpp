#include "game/persistence/SaveChecks.h"

#include <pugixml.hpp>

#include "game/persistence/format/Base64.h"
#include "game/persistence/format/XmlDocument.h"
#include "game/persistence/format/XmlValues.h"
#include "platform/Services.h"

namespace game::SaveChecks {

namespace {

bool IsNoNumber(std::string_view text) {
    return text == "NaN" || text == "INF" || text == "-INF";
}

// What is wrong with one element's own text, if anything.
std::optional<std::string_view> Fault(pugi::xml_node element, DateTime latestSoundDate) {
    const std::string_view name = element.name();
    const std::string_view text = XmlValues::Trimmed(element.text().get());
    if (IsNoNumber(text)) return "is no finite number";
    if (name == "coreValue" && ParseDouble(text).value_or(0) < 0) return "is an amount below zero";
    if (algo::Find(kPastMoments, name) != kPastMoments.end())
        if (const std::optional<DateTime> moment = DateTime::FromXml(text); moment && moment->ToUtc() > latestSoundDate)
            return "lies in the future";
    return std::nullopt;
}

void Walk(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) {
            visit(child);
            Walk(child, visit);
        }
}

}  // namespace

DateTime LatestSoundDate() {
    // A day of grace for a device whose clock runs a little ahead of the trusted one.
    return platform::Get().clock.UtcNow().AddDays(1);
}

std::vector<std::string> FindDamage(const SerializableDictionary<std::string, std::string>& entries,
                                    DateTime latestSoundDate) {
    std::vector<std::string> damage;
    for (const auto& entry : entries) {
        const std::string& key = entry.first;
        const std::string& text = entry.second;
        const std::optional<std::string> xml = text.empty() ? std::nullopt : Base64::Decode(text);
        const std::optional<XmlDocument> document = xml ? XmlDocument::Parse(*xml) : std::nullopt;
        if (!document) continue;
        Walk(document->Tree(), [&](pugi::xml_node element) {
            if (const auto fault = Fault(element, latestSoundDate))
                damage.push_back(fmt::format("{}: <{}> {}", key, element.name(), *fault));
            for (const pugi::xml_attribute attribute : element.attributes())
                if (IsNoNumber(XmlValues::Trimmed(attribute.value())))
                    damage.push_back(fmt::format("{}: {} is no finite number", key, attribute.name()));
        });
    }
    return damage;
}

}  // namespace game::SaveChecks
