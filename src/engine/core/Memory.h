#pragma once

namespace engine {

// Tells the allocator, once at the start of the process, to give large blocks back to the system as soon as they
// are freed. Pictures pass through such blocks on their way to the atlas, a screenful at a time.
void GiveLargeBlocksBack();

}  // namespace engine
