#pragma once

#include <cstddef>

namespace testing_support {

// How many C++ exceptions this thread has thrown so far, caught or not.
std::size_t ThrowCount();

}  // namespace testing_support
