#include "engine/core/Ref.h"

#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Cells come from blocks kept side by side, so that the checks of references to neighbouring objects share cache
// lines, and so that creating an object costs no allocation once the blocks have grown. A cell can be freed on
// another thread than made it; blocks are never returned, so either thread's list may hold it.
class CellPool {
public:
    static constexpr std::size_t kBlockCells = 1024;

    union Slot {
        Slot* next;
        alignas(void*) unsigned char cell[sizeof(void*) * 2];
    };

    void* Take() {
        if (!free) Grow();
        return std::exchange(free, free->next);
    }

    void Give(void* cell) {
        Slot* slot = static_cast<Slot*>(cell);
        slot->next = free;
        free = slot;
    }

private:
    void Grow() {
        auto block = std::make_unique<Slot[]>(kBlockCells);
        for (std::size_t i = kBlockCells; i-- > 0;) Give(&block[i]);
        static std::mutex lock;
        // Left standing at exit, for whatever static object still lets a reference go.
        static auto* const blocks = new std::vector<std::unique_ptr<Slot[]>>;
        const std::scoped_lock guard(lock);
        blocks->push_back(std::move(block));
    }

    Slot* free = nullptr;
};

thread_local CellPool cells;

}  // namespace

void Life::Release() {
    if (--cell->users > 0) return;
    cell->~Cell();
    cells.Give(cell);
}

Tracked::Tracked() {
    static_assert(sizeof(Life::Cell) <= sizeof(CellPool::Slot), "a cell must fit in a slot");
    static_assert(alignof(CellPool::Slot) % alignof(Life::Cell) == 0, "a slot must be aligned for a cell");
    life.cell = new (cells.Take()) Life::Cell{this, 1};
}

Tracked::~Tracked() {
    EndLife();
}

void ThrowEmptyReference(std::string_view typeName) {
    throw std::logic_error(fmt::format("an empty reference to {} was used", typeName));
}

}  // namespace engine
