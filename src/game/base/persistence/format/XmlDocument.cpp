/*
 * Wraps a pugixml tree for searching and editing by element name. Parse fills the tree, the
 * finders and editors all go through ElementsNamed, and ToText writes the result out. Matches are
 * gathered into a list before the first edit, so a change cannot disturb the walk that found them.
 */
#include "game/base/persistence/format/XmlDocument.h"

#include <pugixml.hpp>
#include <sstream>

#include "game/base/persistence/format/XmlValues.h"

namespace game {

namespace {

std::vector<pugi::xml_node> ElementsNamed(const pugi::xml_document& tree, std::string_view name) {
    std::vector<pugi::xml_node> found;
    tree.find_node([&](pugi::xml_node node) {
        // The predicate answers false even for a match, because true would end the walk at the
        // first one.
        if (node.type() == pugi::node_element && node.name() == name) found.push_back(node);
        return false;
    });
    return found;
}

}  // namespace

// These members are defined here because the header only declares pugi::xml_document, and the
// unique_ptr needs the full type to destroy it. A document that has been moved from has no tree,
// and may only be assigned to or destroyed.
XmlDocument::XmlDocument() : tree(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view xml) {
    // Line ends and blank texts are kept, so that every text comes back as it was written.
    constexpr unsigned kOptions =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
    XmlDocument document;
    // As a fragment, text without any root element also parses, so success does not promise that
    // there is one.
    if (!document.tree->load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8)) return std::nullopt;
    return document;
}

std::string XmlDocument::ToText() const {
    constexpr unsigned kLayout =
        pugi::format_indent | pugi::format_indent_attributes | pugi::format_no_declaration | pugi::format_write_bom;
    std::ostringstream text;
    tree->save(text, "\t", kLayout, pugi::encoding_utf8);
    return text.str();
}

std::vector<std::string> XmlDocument::FindNodes(std::string_view name) const {
    std::vector<std::string> texts;
    // This is the element's first own text, and an empty string if it has none: "<a>x<b/>y</a>"
    // gives "x".
    for (const pugi::xml_node element : ElementsNamed(*tree, name)) texts.emplace_back(element.text().get());
    return texts;
}

std::optional<std::string> XmlDocument::FindNode(std::string_view name) const {
    const std::vector<std::string> texts = FindNodes(name);
    // An element that is present but empty gives an empty string, not nothing.
    return texts.empty() ? std::nullopt : std::optional(texts.front());
}

std::optional<DateTime> XmlDocument::GetDateTime(std::string_view name) const {
    const std::vector<std::string> texts = FindNodes(name);
    return texts.size() == 1 ? DateTime::FromXml(XmlValues::Trimmed(texts.front())) : std::nullopt;
}

void XmlDocument::ChangeNode(std::string_view name, const std::string& text) {
    for (const pugi::xml_node element : ElementsNamed(*tree, name)) element.text().set(text.c_str());
}

void XmlDocument::ReplaceAttributeValue(std::string_view name, const std::string& attribute, const std::string& value) {
    // An element without the attribute stays as it is; pugixml ignores setting a value on a
    // missing attribute.
    for (const pugi::xml_node element : ElementsNamed(*tree, name))
        element.attribute(attribute.c_str()).set_value(value.c_str());
}

void XmlDocument::ReplaceValueInAttribute(std::string_view name, const std::string& attribute,
                                          std::string_view oldValue, const std::string& value) {
    // A missing attribute reads as an empty string, so it matches an empty `oldValue`, but setting
    // it then has no effect and adds nothing.
    for (const pugi::xml_node element : ElementsNamed(*tree, name))
        if (pugi::xml_attribute found = element.attribute(attribute.c_str()); found.value() == oldValue)
            found.set_value(value.c_str());
}

}  // namespace game
