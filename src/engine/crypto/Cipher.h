#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The few primitives the save's format is built from, written out here so that the game loads no general
// cryptography library, which would keep megabytes of the process busy for two small jobs.
namespace engine::crypto {

// AES in CBC mode with PKCS #7 padding. The key has 16, 24 or 32 bytes, the vector 16; nothing for any other.
std::optional<std::string> EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
// Nothing also when the length or the padding is wrong.
std::optional<std::string> DecryptAesCbc(std::string_view encrypted, std::string_view key, std::string_view iv);

// The MD5 digest: a checksum, not a safeguard.
std::array<std::uint8_t, 16> Md5(std::string_view bytes);

}  // namespace engine::crypto
