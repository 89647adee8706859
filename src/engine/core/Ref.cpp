#include "engine/core/Ref.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {

void Life::Release() {
    if (--cell->users == 0) delete cell;
}

Tracked::Tracked() {
    life.cell = new Life::Cell{this, 1};
}

Tracked::~Tracked() {
    EndLife();
}

void ThrowEmptyReference(std::string_view typeName) {
    throw std::logic_error(fmt::format("an empty reference to {} was used", typeName));
}

}  // namespace engine
