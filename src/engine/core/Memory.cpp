#include "engine/core/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void GiveLargeBlocksBack() {
#ifdef __GLIBC__
    // glibc starts by mapping each block past this size on its own, but raises the size each time such a block is
    // freed; from then on a screen's pictures are carved from the heaps of the threads that rasterised them, and
    // those heaps keep the space. Fixing the size keeps them mapped, and so given back.
    constexpr int kOwnMappingBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

}  // namespace engine
