/*
 * Damages saves at three depths: raw bytes, one value, or a share of all dates and numbers. Every
 * choice is drawn from the one seeded random source, so the order and number of draws decide the
 * result, and adding a draw changes what a given seed does from there on. Records are unpacked
 * from an entry, changed as XML and encoded again, so the layers around them stay readable and the
 * damage reaches the game's own reading of values. Each step adds to the notes, which gather until
 * they are taken.
 */
#include "soak/Mutator.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "game/base/persistence/format/Base64.h"

namespace soak {

using namespace game;

namespace {

std::string XmlOf(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "\t", pugi::format_indent | pugi::format_no_declaration | pugi::format_write_bom);
    return text.str();
}

}  // namespace

void Mutator::DamageBytes(std::string& bytes) {
    if (bytes.empty()) return;
    const auto at = static_cast<std::size_t>(Below(bytes.size()));
    // The length is a power of two from 1 to 512, cut to what is left: 64 drawn at byte 90 of 100
    // becomes 10. Small and large damage are thus equally likely.
    const auto length = std::min<std::size_t>(std::size_t{1} << Below(10), bytes.size() - at);
    const int kind = Below(6);
    notes += fmt::format("damage of kind {} to {} bytes at {}\n", kind, length, at);
    switch (kind) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8))); break;
        case 1: bytes.resize(at); break;
        case 2: bytes.erase(at, length); break;
        case 3: bytes.insert(at, bytes.substr(at, length)); break;
        case 4: bytes.replace(at, length, length, '\0'); break;
        default: bytes.insert(at, Pick({"<", "&#0;", "<![CDATA[", "<!--", "\"", "\xFF", "%", "====", "<a><a><a>"}));
    }
}

// Mostly of the same type, as a record with a value of the wrong type is just thrown away.
std::string Mutator::WorseText(const std::string& text) {
    // One time in 25 the type is ignored, and the text may be empty, a broken UTF-8 sequence or a
    // stray format tag.
    if (Below(25) == 0) return Pick({"", "Unknown", "{0}<size=", "\xC3", "NaN"});
    if (text == "true" || text == "false") return text == "true" ? "false" : "true";
    if (DateTime::FromXml(text))
        return Pick({"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z", "1970-01-01T00:00:00Z",
                     "2026-01-05T09:00:00Z", "2090-01-01T00:00:00+14:00"});
    // One whole number in eight skips this list and goes on to the floating ones, so that whole
    // fields also meet fractions and "NaN".
    if (ParseInt(text) && Below(8) != 0)
        return Pick({"0", "1", "-1", "7", "-40", "99", "1000", "100000", "2147483647", "-2147483648", "2000000000"});
    if (ParseDouble(text))
        return Pick({"NaN", "INF", "-INF", "1E+308", "-1E+308", "3E+38", "1E-320", "0", "-1", "-0.5",
                     "9223372036854775807", "-9223372036854775808"});
    return Pick({"", "Unknown", "None", "NONE", "Stage_1", "Stage_9", "Stage_99", "EventStage_2", "0,0,0", "-1,,9"});
}

void Mutator::DamageValue(SaveFile& save) {
    if (Below(8) == 0) return DamagePreference(save);
    // The larger an entry, the more there is to go wrong in it.
    const auto pickEntry = [&] { return std::next(save.entries.begin(), Below(save.entries.size())); };
    auto entry = pickEntry();
    // Of two random entries the larger wins, which favours big records without ever shutting out
    // the small ones.
    if (const auto other = pickEntry(); other->second.size() > entry->second.size()) entry = other;
    // Of the stages, the one in play matters most.
    if (const auto player = RecordXml(*save.entries.Find("PlayerState")); player && Below(4) == 0)
        for (auto each = save.entries.begin(); each != save.entries.end(); ++each)
            if (player->find('>' + each->first + '<') != std::string::npos) entry = each;

    notes += entry->first;
    if (Below(20) == 0) {
        notes += " emptied\n";
        entry->second.clear();
    } else if (std::optional<std::string> xml = RecordXml(entry->second)) {
        // An entry that unpacks to a record is damaged inside and encoded again; any other entry
        // is plain text and is replaced directly.
        DamageRecord(*xml);
        entry->second = Base64::Encode(*xml);
    } else {
        entry->second = WorseText(entry->second);
        notes += fmt::format(" = {}\n", entry->second);
    }
}

void Mutator::DamagePreference(SaveFile& save) {
    auto& [key, value] = *std::next(save.preferences.begin(), Below(save.preferences.size()));
    if (key == GetSaveSettings().SaveStats) return;
    const std::string text = WorseText(std::visit([](const auto& old) { return Format("{0}", old); }, value));
    // The value keeps its type if the new text can be read as that type, and otherwise becomes a
    // string: an int that draws "Unknown" is stored as text.
    if (std::holds_alternative<int>(value) && ParseInt(text))
        value = *ParseInt(text);
    else if (std::holds_alternative<float>(value) && ParseFloat(text))
        value = *ParseFloat(text);
    else
        value = text;
    notes += fmt::format("preference {} = {}\n", key, text);
}

void Mutator::DamageRecord(std::string& xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    // Members are drawn by path, so that a long list does not crowd out its neighbours.
    std::map<std::string, std::vector<pugi::xml_node>> members;
    // The path matches the elements below the root but not the root itself, so the record's own
    // element is never dropped or repeated.
    for (const pugi::xpath_node& found : document.select_nodes("/*//*"))
        members[found.node().path()].push_back(found.node());
    if (members.empty()) return notes.push_back('\n');
    // First a path, then one of the elements that share it: a list of 500 items under one path
    // weighs no more than a single field.
    const auto& [path, alike] = *std::next(members.begin(), Below(members.size()));
    pugi::xml_node member = alike[Below(alike.size())];

    const bool isValue = member.first_child().type() == pugi::node_pcdata;
    // An element with text is dropped, repeated or emptied in 3 draws of 20 and otherwise gets a
    // worse value. One without text has only 4 draws, so its structure suffers in 3 of them, and
    // the fourth changes its first attribute, if it has one.
    const int kind = Below(isValue ? 20 : 4);
    std::string deed;
    if (kind == 0) {
        deed = "dropped";
        member.parent().remove_child(member);
    } else if (kind == 1) {
        deed = "repeated";
        member.parent().insert_copy_after(member, member);
    } else if (kind == 2) {
        deed = "emptied";
        member.remove_children();
        if (Below(2) == 0) member.append_attribute("nil") = true;
    } else if (pugi::xml_attribute attribute = member.first_attribute()) {
        // The first attribute goes before the text, so an element with both has its attribute
        // changed here.
        attribute = WorseText(attribute.value()).c_str();
        deed = fmt::format("{} = {}", attribute.name(), attribute.value());
    } else if (isValue) {
        member.text() = WorseText(member.text().get()).c_str();
        deed = fmt::format("= {}", member.text().get());
    }
    notes += fmt::format("{} {}\n", path, deed);
    xml = XmlOf(document);
}

void Mutator::Flood(SaveFile& save) {
    const std::string whole = Pick({"2147483647", "-2147483648", "2000000000", "-1", "0", "100000"});
    const std::string real = Pick({"NaN", "INF", "-INF", "3E+38", "-1", "0"});
    const std::string date = Pick({"0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"});
    // The share is one in 2, 4, 8 or 16, drawn once for the whole save.
    const int oneIn = 2 << Below(4);
    notes += fmt::format("one value in {} = {}, {} or {}\n", oneIn, whole, real, date);
    for (auto& entry : save.entries) {
        const std::optional<std::string> xml = RecordXml(entry.second);
        if (!xml) continue;
        pugi::xml_document document;
        document.load_buffer(xml->data(), xml->size());
        for (const pugi::xpath_node& found : document.select_nodes("//text() | //@*")) {
            if (Below(oneIn) != 0) continue;
            std::string text = found.node() ? found.node().value() : found.attribute().value();
            const bool isMantissa = found.parent().name() == std::string_view("coreValue");
            if (DateTime::FromXml(text))
                text = date;
            else if (ParseDouble(text))
                text = ParseLong(text) && !isMantissa ? whole : real;
            found.node() ? found.node().set_value(text.c_str()) : found.attribute().set_value(text.c_str());
        }
        entry.second = Base64::Encode(XmlOf(document));
    }
}

}  // namespace soak
