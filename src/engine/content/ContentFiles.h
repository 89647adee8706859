#pragma once

#include <string>

#include "engine/content/ContentNode.h"

namespace engine {

// The parsed form of a YAML file, named `shownName` in messages. Each file is parsed once per process.
const ContentNode& ParsedFile(const std::string& file, const std::string& shownName);

// `shownName` must outlive the result.
ContentNode ParseText(const std::string& yaml, std::string_view shownName);

}  // namespace engine
