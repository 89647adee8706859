/*
 * Compares AESEncryptor, Base64, Md5 and ZipUtility with openssl, md5sum and base64, and then
 * feeds the decoders input they must refuse. The two helpers that run a tool write its input to a
 * file in a temporary folder, redirect its output to another and read that back, so the tests need
 * a POSIX shell with those tools on the path. Binary results are compared as hex, which keeps a
 * failure message readable. Refused input shows up as an empty optional, not as an exception.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Cipher.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/base/persistence/format/AESEncryptor.h"
#include "game/base/persistence/format/Base64.h"
#include "game/base/persistence/format/ZipUtility.h"

namespace game {
namespace {

// The cast matters where char is signed: the byte 0xff would otherwise be formatted as a negative
// number instead of "ff".
std::string Hex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

// What the standard command-line tool makes of the same text under the same key.
std::string StandardlyEncrypted(const engine::TemporaryFolder& folder, std::string_view plain,
                                const SymmetricKey& key) {
    engine::WriteFileAtomically(folder.Path() / "in", plain);
    // The option takes the key size in bits, so a 16-byte key selects aes-128-cbc. With -K and -iv
    // openssl uses the bytes as given and writes no salt header, which makes its output comparable
    // byte for byte.
    const std::string line = fmt::format("cd '{}' && openssl enc -aes-{}-cbc -K {} -iv {} < in > out",
                                         folder.Path().string(), key.key.size() * 8, Hex(key.key), Hex(key.iv));
    EXPECT_EQ(std::system(line.c_str()), 0);
    return engine::ReadFile(folder.Path() / "out").value_or("");
}

TEST(Cipher, EveryKeySizeAndEveryPaddingLengthIsTheStandardOne) {
    const engine::TemporaryFolder folder;
    std::string text;
    // The values wrap at 256 (i = 7 gives 270, stored as 14), so the text holds bytes that are not
    // printable.
    for (int i = 0; i < 70; ++i) text += static_cast<char>(i * 37 + 11);
    for (const std::size_t keySize : {16, 24, 32}) {
        // The longest key ends at offset 35 and the IV takes offsets 40 to 55, so the two never
        // overlap.
        const SymmetricKey key{text.substr(3, keySize), text.substr(40, 16)};
        for (const std::size_t length : {0, 1, 15, 16, 17, 31, 32, 33, 70}) {
            const std::string plain = text.substr(0, length);
            const std::string encrypted = AESEncryptor::Encrypt(plain, key);
            EXPECT_EQ(Hex(encrypted), Hex(StandardlyEncrypted(folder, plain, key))) << keySize << " " << length;
            EXPECT_EQ(AESEncryptor::Decrypt(encrypted, key), plain) << keySize << " " << length;
        }
    }
}

TEST(Cipher, AWrongLengthOrPaddingDecryptsToNothing) {
    const SymmetricKey key = AESEncryptor::GenerateSymmetricKey();
    const std::string encrypted = AESEncryptor::Encrypt("seventeen letters", key);
    // The text has 17 letters: one full block and one byte, which padding fills up to 32.
    ASSERT_EQ(encrypted.size(), 32);
    EXPECT_FALSE(AESEncryptor::Decrypt("", key));
    EXPECT_FALSE(AESEncryptor::Decrypt(encrypted.substr(0, 31), key));
    EXPECT_FALSE(AESEncryptor::Decrypt(encrypted + "x", key));
    // A key of 20 bytes is none of the AES sizes, and the IV in the next check is one byte short
    // of a block.
    EXPECT_FALSE(AESEncryptor::Decrypt(encrypted, {key.key.substr(0, 20), key.iv}));
    EXPECT_FALSE(AESEncryptor::Decrypt(encrypted, {key.key, key.iv.substr(1)}));
    // A block that is all padding, and blocks whose last byte claims no padding, too much, or bytes that disagree.
    EXPECT_EQ(AESEncryptor::Decrypt(AESEncryptor::Encrypt("", key), key), "");
    // In CBC the first block depends on no later one, so it decrypts alone and its tail is taken
    // for the padding. The tail may have at most 16 bytes, or the count of 'a' would wrap.
    const auto paddedWith = [&](std::string_view tail) {
        const std::string block = std::string(16 - tail.size(), 'a') + std::string(tail);
        // Encrypting adds a block of padding, which the first block alone leaves out.
        return AESEncryptor::Decrypt(AESEncryptor::Encrypt(block, key).substr(0, 16), key);
    };
    EXPECT_EQ(paddedWith("\x01"), std::string(15, 'a'));
    EXPECT_EQ(paddedWith("\x03\x03\x03"), std::string(13, 'a'));
    // The zero byte needs its length spelled out, as the view would otherwise end before it. 0x11
    // claims 17 bytes of a 16-byte block.
    for (const std::string_view wrong : {std::string_view("\x00", 1), std::string_view("\x11"),
                                         std::string_view("\x02\x03\x03"), std::string_view("\x01\x02")})
        EXPECT_FALSE(paddedWith(wrong)) << Hex(wrong);
}

// What a standard command-line tool prints for the bytes.
std::string StandardOutput(const engine::TemporaryFolder& folder, std::string_view bytes, std::string_view command) {
    engine::WriteFileAtomically(folder.Path() / "in", bytes);
    const std::string line = fmt::format("cd '{}' && {} < in > out", folder.Path().string(), command);
    EXPECT_EQ(std::system(line.c_str()), 0);
    return engine::ReadFile(folder.Path() / "out").value_or("");
}

TEST(Cipher, DigestsAndBase64AreTheStandardOnesAtEveryLength) {
    const engine::TemporaryFolder folder;
    // Across the digest's block of 64 bytes and the length field at its end, and every remainder of Base64's groups.
    for (const std::size_t length : {0, 1, 2, 3, 4, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129}) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(i * 151 + 7);
        // MD5 appends one marker byte and an 8-byte length, so 55 bytes just fill a block of 64
        // and 56 spill into a second.
        const std::array<std::uint8_t, 16> digest = engine::crypto::Md5(bytes);
        const std::string digestHex = Hex({reinterpret_cast<const char*>(digest.data()), digest.size()});
        // Reading from standard input, md5sum prints a dash in place of the file name.
        EXPECT_EQ(digestHex + "  -\n", StandardOutput(folder, bytes, "md5sum")) << length;
        const std::string text = Base64::Encode(bytes);
        // Without -w0 the tool would break its output into lines.
        EXPECT_EQ(text, StandardOutput(folder, bytes, "base64 -w0")) << length;
        EXPECT_EQ(Base64::Decode(text), bytes) << length;
    }
}

TEST(Cipher, Base64SkipsWhiteSpaceAndRefusesAnythingElse) {
    EXPECT_EQ(Base64::Decode(" SGVs\nbG8=\r\n"), "Hello");
    EXPECT_EQ(Base64::Decode("SGVsbA=="), "Hell");
    EXPECT_EQ(Base64::Decode(""), "");
    // The length of 8 keeps the zero byte inside the last text, which would otherwise end after
    // "SGVs".
    for (const std::string_view wrong :
         {std::string_view("SGVsbA="), std::string_view("SGVsbA"), std::string_view("SGVs=A=="),
          std::string_view("SG=sbA=="), std::string_view("SGVsb==="), std::string_view("SGVs-A=="),
          std::string_view("SGVs\0A==", 8)})
        EXPECT_FALSE(Base64::Decode(wrong)) << wrong;
}

TEST(Cipher, TheArchiveCarriesTheDigestOfWhatItHolds) {
    // The digest of "abc", as every implementation gives it.
    const std::string zipped = ZipUtility::Zip("abc");
    // The digest is found as plain Base64 text, so it lies outside the compressed data.
    EXPECT_NE(zipped.find("kAFQmDzST7DWlj99KOF/cg=="), std::string::npos);
    EXPECT_EQ(ZipUtility::Unzip(zipped), "abc");
}

}  // namespace
}  // namespace game
