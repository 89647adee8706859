#include "game/base/persistence/format/AESEncryptor.h"

// The block cipher's own calls: the library's general cipher interface would, at its first use, set up a table of
// every algorithm it provides, and keep a few megabytes of the process busy for as long as the game runs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/rand.h>

#include "engine/storage/Preferences.h"
#include "game/base/persistence/format/Base64.h"

namespace game {

namespace {

constexpr std::size_t kBlockSize = 16;

// The number of bits of a usable key, or 0.
int BitsOf(const SymmetricKey& key) {
    if (key.iv.size() != kBlockSize) return 0;
    switch (key.key.size()) {
        case 16: return 128;
        case 24: return 192;
        case 32: return 256;
        default: return 0;
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> Transform(std::string_view input, const SymmetricKey& key, bool encrypt) {
    const int bits = BitsOf(key);
    if (bits == 0 || (!encrypt && (input.empty() || input.size() % kBlockSize != 0))) return std::nullopt;
    AES_KEY schedule;
    if ((encrypt ? AES_set_encrypt_key : AES_set_decrypt_key)(Bytes(key.key), bits, &schedule) != 0)
        return std::nullopt;
    std::string vector = key.iv;
    std::string output(input);
    if (encrypt) {
        // PKCS #7: always at least one byte, each holding how many were added.
        const std::size_t padding = kBlockSize - input.size() % kBlockSize;
        output.append(padding, static_cast<char>(padding));
    }
    AES_cbc_encrypt(Bytes(output), Bytes(output), output.size(), &schedule, Bytes(vector),
                    encrypt ? AES_ENCRYPT : AES_DECRYPT);
    if (encrypt) return output;

    const std::size_t padding = static_cast<unsigned char>(output.back());
    if (padding == 0 || padding > kBlockSize || padding > output.size()) return std::nullopt;
    for (std::size_t i = output.size() - padding; i < output.size(); ++i)
        if (static_cast<unsigned char>(output[i]) != padding) return std::nullopt;
    output.erase(output.size() - padding);
    return output;
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("the system gave no random bytes");
    return bytes;
}

}  // namespace

SymmetricKey AESEncryptor::GenerateSymmetricKey() {
    return {RandomBytes(32), RandomBytes(kBlockSize)};
}

std::string AESEncryptor::Encrypt(std::string_view plain, const SymmetricKey& key) {
    std::optional<std::string> encrypted = Transform(plain, key, true);
    if (!encrypted) throw std::runtime_error("encryption failed");
    return std::move(*encrypted);
}

std::optional<std::string> AESEncryptor::Decrypt(std::string_view encrypted, const SymmetricKey& key) {
    return Transform(encrypted, key, false);
}

std::string AESEncryptor::GetRijndaelBytes(const SymmetricKey& key) {
    return Base64::Encode(key.key) + '|' + Base64::Encode(key.iv);
}

std::optional<SymmetricKey> AESEncryptor::GetRijndaelKey(std::string_view material) {
    const std::size_t bar = material.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    std::optional<SymmetricKey> key(SymmetricKey{Base64::Decode(material.substr(0, bar)).value_or(""),
                                                 Base64::Decode(material.substr(bar + 1)).value_or("")});
    if (BitsOf(*key) == 0) return std::nullopt;
    return key;
}

std::string DeviceStorage::Reset(std::string bytes, std::string_view mask) {
    if (mask.empty()) throw std::invalid_argument("SaveKey is empty");
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ mask[i % mask.size()]);
    return bytes;
}

std::optional<SymmetricKey> DeviceStorage::LoadData(std::string_view appKey, std::string_view mask) {
    std::optional<std::string> masked = Base64::Decode(appKey);
    if (!masked) throw std::invalid_argument("AppKey is not Base64");
    return AESEncryptor::GetRijndaelKey(Reset(std::move(*masked), mask));
}

std::string DeviceStorage::GenerateKey(std::string_view mask) {
    return Base64::Encode(Reset(AESEncryptor::GetRijndaelBytes(AESEncryptor::GenerateSymmetricKey()), mask));
}

std::optional<SymmetricKey> DeviceStorage::LoadDeviceKey(std::string_view keyName, std::string_view deviceID) {
    Preferences& preferences = Engine::Current().GetPreferences();
    if (!preferences.HasKey(keyName)) preferences.SetString(keyName, GenerateKey(deviceID));
    return LoadData(preferences.GetString(keyName), deviceID);
}

}  // namespace game
