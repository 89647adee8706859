#pragma once

#include "game/Prelude.h"

namespace game {

// A key of 128, 192 or 256 bits and its initialisation vector.
struct SymmetricKey {
    std::string key;
    std::string iv;
};

// AES in CBC mode with PKCS #7 padding. It keeps a save from casual editing, and no more: the key ships
// with the game.
namespace AESEncryptor {

SymmetricKey GenerateSymmetricKey();
std::string Encrypt(std::string_view plain, const SymmetricKey& key);
// Nothing when the length or the padding is wrong.
std::optional<std::string> Decrypt(std::string_view encrypted, const SymmetricKey& key);

// Key material is the key and the vector in Base64, with a "|" between them.
std::string GetRijndaelBytes(const SymmetricKey& key);
std::optional<SymmetricKey> GetRijndaelKey(std::string_view material);

}  // namespace AESEncryptor

// The save key as the settings hold it: key material, masked with a word, in Base64.
namespace DeviceStorage {

// Masks or unmasks. Throws for an empty mask.
std::string Reset(std::string bytes, std::string_view mask);
// Nothing when the material is unusable. Throws when `appKey` is not Base64.
std::optional<SymmetricKey> LoadData(std::string_view appKey, std::string_view mask);
// A new random key, in the form that LoadData takes.
std::string GenerateKey(std::string_view mask);
// The key that a preference holds, masked with the device's identifier. It is made on first use.
std::optional<SymmetricKey> LoadDeviceKey(std::string_view keyName, std::string_view deviceID);

}  // namespace DeviceStorage

}  // namespace game
