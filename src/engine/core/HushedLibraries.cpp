/*
 * Points file descriptor 2 at /dev/null on construction and puts it back from a saved duplicate on
 * destruction.
 */
#include "engine/core/HushedLibraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

HushedLibraries::HushedLibraries() : realStream(dup(STDERR_FILENO)) {
    const int nowhere = realStream < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a replacement, the stream simply stays as it was.
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

HushedLibraries::~HushedLibraries() {
    if (realStream < 0) return;
    dup2(realStream, STDERR_FILENO);
    close(realStream);
}

}  // namespace engine
