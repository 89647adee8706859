#pragma once

#include "game/Prelude.h"

// The gzip layer of saves and snapshots.
namespace game::ZipUtility {

// Nothing real comes near this; it stops a small hostile file from filling the memory.
constexpr std::size_t kMaxUnzippedSize = std::size_t{16} << 20;

// One gzip member, whose header comment is the MD5 digest of the bytes in Base64.
std::string Zip(std::string_view bytes);
// Nothing for data that is not gzip, is damaged or cut short, or would grow too large.
std::optional<std::string> Unzip(std::string_view zipped);

}  // namespace game::ZipUtility
