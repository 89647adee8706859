#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"

struct SDL_Surface;

namespace engine {

// Leaves the elements that a vector grows by unset, where no value is given for them: a bitmap is sized and then has
// every pixel written, and clearing a large picture's pixels first costs about as long as writing them.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <class U>
    UnclearedAllocator(const UnclearedAllocator<U>& /*other*/) noexcept {}
    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }
};

// Pixels in memory, top row first, each 0xAARRGGBB.
struct Bitmap {
    // Sized with `resize` or a count alone, they hold no set value until written.
    using Pixels = std::vector<std::uint32_t, UnclearedAllocator<std::uint32_t>>;

    // Frees the surface. A null one gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);
    // The same, Padded, without the unpadded copy in between.
    static Bitmap AdoptPadded(SDL_Surface* surface);

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Vec2 Size() const { return {width, height}; }
    // Without its clear edges.
    Bitmap Trimmed() const;
    // With its edge pixels repeated once all round, so that filtering never reads a neighbour.
    Bitmap Padded() const;

    int width = 0;
    int height = 0;
    Pixels pixels;
};

}  // namespace engine
