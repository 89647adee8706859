#include "game/base/persistence/format/AESEncryptor.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/storage/Preferences.h"
#include "game/base/persistence/format/Base64.h"

namespace game {

namespace {

constexpr std::size_t kBlockSize = 16;

const EVP_CIPHER* CipherFor(const SymmetricKey& key) {
    if (key.iv.size() != kBlockSize) return nullptr;
    switch (key.key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> Transform(std::string_view input, const SymmetricKey& key, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const EVP_CIPHER* cipher = CipherFor(key);
    std::string output(input.size() + kBlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (!context || !cipher ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key.key), Bytes(key.iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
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
    SymmetricKey key{Base64::Decode(material.substr(0, bar)).value_or(""),
                     Base64::Decode(material.substr(bar + 1)).value_or("")};
    if (!CipherFor(key)) return std::nullopt;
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
