#pragma once

#include <optional>
#include <string_view>

#include "engine/content/ContentNode.h"

namespace engine {

// Reads the YAML that our content is written in, several times faster than the full parser: block maps and
// lists, flow maps and lists, plain and quoted scalars on one line, literal and folded scalars, comments, the
// `!include` tag, and a map's values named (`&name`) and given again (`*name`). Anything else it leaves alone, and
// gives nothing: other anchors and aliases, merge keys, other tags, multi-line plain or quoted scalars, tabs, and
// anything the full parser would reject or that ContentFiles would fail on. What it
// gives is the tree that the full parser gives, line numbers included.
std::optional<ContentNode> ReadPlainYaml(std::string_view yaml, std::string_view shownName);

}  // namespace engine
