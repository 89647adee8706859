#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"

namespace engine {

// The parsed form of a YAML file, named `shownName` in messages. Each file is parsed once per process.
const ContentNode& ParsedFile(const std::string& file, const std::string& shownName);
// The same, or nothing when the file cannot be read.
const ContentNode* ParsedFileIfThere(const std::string& file, const std::string& shownName);

// Whether there is a file to read there, looked for as the two above look for one.
bool IsContentFile(const std::string& file);
// The YAML files in a folder of `top` and below it, by their paths from `top` without the extension, in no order.
std::vector<std::string> YamlFilesUnder(const std::string& top, std::string_view subfolder);

// `shownName` must outlive the result. Most of our content goes by a quick reader of its own; the rest, and every
// text that holds a mistake, goes to the full parser, whose tree the quick reader gives too.
ContentNode ParseText(std::string_view yaml, std::string_view shownName);
// By the full parser alone.
ContentNode ParseFully(const std::string& yaml, std::string_view shownName);

}  // namespace engine
