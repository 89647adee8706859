#pragma once

#include <cstddef>

namespace testing_support {

// How often this thread has called operator new so far.
std::size_t AllocationCount();

}  // namespace testing_support
