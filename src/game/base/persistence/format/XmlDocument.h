#pragma once

#include "game/Prelude.h"

namespace pugi {
class xml_document;
}

namespace game {

// XML as a tree. Conversions of old saves look into it and edit it where no record of today fits the text.
// Elements are found by name, at any depth and in document order. Entities are never expanded.
class XmlDocument {
public:
    XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // Nothing for text that is not XML.
    static std::optional<XmlDocument> Parse(std::string_view xml);
    // UTF-8 with a byte-order mark.
    std::string ToText() const;

    // These give the elements' texts.
    std::vector<std::string> FindNodes(std::string_view name) const;
    std::optional<std::string> FindNode(std::string_view name) const;
    // Nothing unless exactly one element has the name, and it holds a date.
    std::optional<DateTime> GetDateTime(std::string_view name) const;

    // Each changes every element of the name.
    void ChangeNode(std::string_view name, const std::string& text);
    void ReplaceAttributeValue(std::string_view name, const std::string& attribute, const std::string& value);
    // Only where the attribute holds `oldValue`.
    void ReplaceValueInAttribute(std::string_view name, const std::string& attribute, std::string_view oldValue,
                                 const std::string& value);

    pugi::xml_document& Tree() const { return *tree; }

private:
    std::unique_ptr<pugi::xml_document> tree;
};

}  // namespace game
