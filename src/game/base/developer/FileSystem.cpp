#include "game/base/developer/FileSystem.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#endif
#include "game/base/DevLog.h"

namespace game {

void FileSystem::OpenFileExplorer(const std::filesystem::path& path) {
    // An absolute path cannot be taken for an option, and no shell ever sees it.
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    std::string folder = is_directory(absolute) ? absolute : absolute.parent_path();
#ifdef __EMSCRIPTEN__
    // A page can start no program.
    DevLog::LogError(nullptr, "A browser has no file explorer to show {0} in", folder);
#else
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), folder.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        return DevLog::LogError(nullptr, "Could not run {0}: {1}", program, std::strerror(error));
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
#endif
}

}  // namespace game
