/*
 * Checks a node's kind before giving out its contents and leaves typed reading to ValueReader; a
 * node of the wrong kind ends in Fail, which throws with its file and line.
 */
#include "engine/content/ContentNode.h"

#include "engine/content/ValueReader.h"

namespace engine {

const ContentNode* ContentNode::Find(std::string_view memberKey) const {
    if (!IsMap()) return nullptr;
    // The first of two equal keys wins.
    const auto found = algo::Find(children, memberKey, &ContentNode::key);
    return found == children.end() ? nullptr : &*found;
}

const std::string& ContentNode::Scalar() const {
    if (!IsScalar()) Fail("a single value is expected here");
    return text;
}

const std::vector<ContentNode>& ContentNode::List() const {
    // Null passes, so a value left blank reads as an empty list; Map does likewise.
    if (!IsList() && !IsNull()) Fail("a list is expected here");
    return children;
}

const std::vector<ContentNode>& ContentNode::Map() const {
    if (!IsMap() && !IsNull()) Fail("a map is expected here");
    return children;
}

void ContentNode::Read(Value value) const {
    // Finish is needed only when ReadAlone declines the value.
    if (ValueReader::ReadAlone(*this, value)) return;
    ValueReader reader;
    reader.Read(*this, value);
    reader.Finish(value, *this);
}

ContentNode ContentNode::WithText(std::string_view newText) const {
    return {.key = key, .text = std::string(newText), .file = file, .line = line, .kind = Kind::Scalar};
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file, line, problem));
}

}  // namespace engine
