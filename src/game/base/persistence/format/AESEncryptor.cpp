/*
 * Encrypts with AES in CBC mode and keeps a key for it as masked text in the preferences. A key
 * and its vector become two Base64 halves joined by a bar; that text is XORed with a mask and
 * encoded in Base64 once more. Loading undoes the steps in reverse, so it needs the mask that the
 * key was stored under.
 */
#include "game/base/persistence/format/AESEncryptor.h"

#include <random>

#include "engine/crypto/Cipher.h"
#include "engine/storage/Preferences.h"
#include "game/base/persistence/format/Base64.h"

namespace game {

namespace {

constexpr std::size_t kBlockSize = 16;

// AES takes keys of 128, 192 or 256 bits, and CBC a vector of exactly one block.
bool IsUsable(const SymmetricKey& key) {
    return key.iv.size() == kBlockSize && (key.key.size() == 16 || key.key.size() == 24 || key.key.size() == 32);
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    try {
        // The system's own source of random bytes.
        std::random_device source;
        for (char& byte : bytes) byte = static_cast<char>(source());
    } catch (const std::exception&) {
        throw std::runtime_error("the system gave no random bytes");
    }
    return bytes;
}

// Either way through the cipher, under the same key and vector; nothing when the input can't be taken.
std::optional<std::string> Transform(std::string_view input, const SymmetricKey& key, bool encrypt) {
    return encrypt ? engine::crypto::EncryptAesCbc(input, key.key, key.iv)
                   : engine::crypto::DecryptAesCbc(input, key.key, key.iv);
}

}  // namespace

SymmetricKey AESEncryptor::GenerateSymmetricKey() {
    return {RandomBytes(32), RandomBytes(kBlockSize)};
}

std::string AESEncryptor::Encrypt(std::string_view plain, const SymmetricKey& key) {
    std::optional<std::string> encrypted = Transform(plain, key, true);
    // A failure here throws, whereas Decrypt hands back nothing, which its caller has to check.
    if (!encrypted) throw std::runtime_error("encryption failed");
    return std::move(*encrypted);
}

std::optional<std::string> AESEncryptor::Decrypt(std::string_view encrypted, const SymmetricKey& key) {
    return Transform(encrypted, key, false);
}

std::string AESEncryptor::GetRijndaelBytes(const SymmetricKey& key) {
    // The bar is no Base64 character, so the first one found parts the key from the vector.
    return Base64::Encode(key.key) + '|' + Base64::Encode(key.iv);
}

std::optional<SymmetricKey> AESEncryptor::GetRijndaelKey(std::string_view material) {
    const std::size_t bar = material.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    std::optional<SymmetricKey> key(SymmetricKey{Base64::Decode(material.substr(0, bar)).value_or(""),
                                                 Base64::Decode(material.substr(bar + 1)).value_or("")});
    if (!IsUsable(*key)) return std::nullopt;
    return key;
}

// XOR undoes itself, so the same call masks and unmasks. A short mask repeats: with three bytes,
// byte 4 meets mask byte 1. An empty one would make the remainder divide by zero.
std::string DeviceStorage::Reset(std::string bytes, std::string_view mask) {
    if (mask.empty()) throw std::invalid_argument("SaveKey is empty");
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ mask[i % mask.size()]);
    return bytes;
}

std::optional<SymmetricKey> DeviceStorage::LoadData(std::string_view appKey, std::string_view mask) {
    std::optional<std::string> masked = Base64::Decode(appKey);
    // Only bad Base64 throws; decoded text without a bar or with wrong lengths gives an empty
    // result.
    if (!masked) throw std::invalid_argument("AppKey is not Base64");
    return AESEncryptor::GetRijndaelKey(Reset(std::move(*masked), mask));
}

std::string DeviceStorage::GenerateKey(std::string_view mask) {
    return Base64::Encode(Reset(AESEncryptor::GetRijndaelBytes(AESEncryptor::GenerateSymmetricKey()), mask));
}

std::optional<SymmetricKey> DeviceStorage::LoadDeviceKey(std::string_view keyName, std::string_view deviceID) {
    Preferences& preferences = Engine::Current().GetPreferences();
    // A stored key is never replaced here, since data encrypted under it could no longer be read.
    if (!preferences.HasKey(keyName)) preferences.SetString(keyName, GenerateKey(deviceID));
    return LoadData(preferences.GetString(keyName), deviceID);
}

}  // namespace game
