#include "engine/render/HeldBytes.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Compared a word at a time: the byte loop of the C library is several times slower in a web page.
using Word = std::uint64_t;

Word WordAt(const std::byte* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// How many bytes from the start `a` and `b` share.
std::size_t SharedFront(const std::byte* a, const std::byte* b, std::size_t size) {
    std::size_t at = 0;
    while (at + sizeof(Word) <= size && WordAt(a + at) == WordAt(b + at)) at += sizeof(Word);
    while (at < size && a[at] == b[at]) ++at;
    return at;
}

// How many bytes before `size` `a` and `b` share.
std::size_t SharedBack(const std::byte* a, const std::byte* b, std::size_t size) {
    std::size_t end = size;
    while (end >= sizeof(Word) && WordAt(a + end - sizeof(Word)) == WordAt(b + end - sizeof(Word))) end -= sizeof(Word);
    while (end > 0 && a[end - 1] == b[end - 1]) --end;
    return size - end;
}

}  // namespace

std::optional<HeldBytes::Range> HeldBytes::Change(std::span<const std::byte> next) {
    const std::size_t common = std::min(held.size(), next.size());
    const std::size_t front = SharedFront(held.data(), next.data(), common);
    if (front == next.size()) return std::nullopt;
    // Past the held bytes everything goes up; within them, only as far as the last one that differs.
    const std::size_t end =
        next.size() > held.size()
            ? next.size()
            : next.size() - SharedBack(held.data() + front, next.data() + front, next.size() - front);
    if (held.size() < next.size()) held.resize(next.size());
    std::memcpy(held.data() + front, next.data() + front, end - front);
    return Range{front, end - front};
}

}  // namespace engine
