#pragma once

// The coroutine types that tasks are built on, named once for the engine. The web build's standard library
// still keeps them in its experimental folder, where the compiler of that build also looks for them.

#if __has_include(<coroutine>)
#include <coroutine>
#define ISLEKEEP_COROUTINES std
#else
#include <experimental/coroutine>
#define ISLEKEEP_COROUTINES std::experimental
#endif

namespace engine {

template <typename Promise = void>
using CoroutineHandle = ISLEKEEP_COROUTINES::coroutine_handle<Promise>;
using SuspendAlways = ISLEKEEP_COROUTINES::suspend_always;

}  // namespace engine

#undef ISLEKEEP_COROUTINES
