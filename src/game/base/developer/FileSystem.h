#pragma once

#include <filesystem>

#include "game/Prelude.h"

namespace game::FileSystem {

// Shows a folder, or the folder that holds a file, in the desktop's file browser.
void OpenFileExplorer(const std::filesystem::path& path);

}  // namespace game::FileSystem
