#include "support/Throws.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <typeinfo>

namespace {
thread_local std::size_t throws = 0;

using Throw = void (*)(void*, std::type_info*, void (*)(void*));
}  // namespace

std::size_t testing_support::ThrowCount() {
    return throws;
}

// Every throw expression comes here first; the C++ runtime's own does the throwing.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
    ++throws;
    static const auto runtime = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    if (!runtime) std::abort();
    runtime(thrown, type, destroy);
    std::abort();
}
}  // namespace __cxxabiv1
