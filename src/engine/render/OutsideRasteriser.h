#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// Rasterises SVG pictures away from the game's frames, as a browser page can, and answers later. The atlas asks it
// first where there is one, and rasterises a picture itself where it refuses or fails.
class OutsideRasteriser {
public:
    struct Answer {
        std::uint64_t ticket = 0;
        // Padded, as the atlas takes its pictures.
        Bitmap bitmap;
        // Empty when it worked.
        std::string error;
    };

    virtual ~OutsideRasteriser() = default;
    // Starts on the picture in `file` at `size`; false where it cannot, and then nothing comes for the ticket.
    virtual bool Start(std::uint64_t ticket, const std::string& file, glm::ivec2 size) = 0;
    // A finished one, if any.
    virtual std::optional<Answer> TakeAnswer() = 0;
    // Runs `work` once, soon, in a moment between the game's frames, where it has such moments (a page's own task);
    // false where it has none, and then `work` is dropped.
    virtual bool Later(std::function<void()> work) {
        static_cast<void>(work);
        return false;
    }
};

// The page's, where the game runs in a browser that can rasterise pictures; null anywhere else.
std::unique_ptr<OutsideRasteriser> MakeBrowserRasteriser();

}  // namespace engine
