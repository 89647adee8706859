#include "engine/crypto/Cipher.h"

#include <cmath>

namespace engine::crypto {
namespace {

constexpr std::size_t kBlock = 16;
using Block = std::array<std::uint8_t, kBlock>;

std::uint8_t Rotate(std::uint8_t byte, int by) {
    return static_cast<std::uint8_t>(byte << by | byte >> (8 - by));
}

// Multiplication in the field of 256 elements that the cipher works in.
std::uint8_t Twice(std::uint8_t byte) {
    return static_cast<std::uint8_t>(byte << 1 ^ (byte & 0x80 ? 0x1b : 0));
}

std::uint8_t Times(std::uint8_t byte, std::uint8_t factor) {
    std::uint8_t product = 0;
    for (; factor; factor >>= 1, byte = Twice(byte))
        if (factor & 1) product ^= byte;
    return product;
}

struct Boxes {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};

    // Each byte's inverse in the field, taken through an affine map. Walking the powers of 3 and of its inverse
    // together visits every non-zero byte with its inverse.
    Boxes() {
        std::uint8_t power = 1;
        std::uint8_t inversePower = 1;
        do {
            power = static_cast<std::uint8_t>(power ^ Twice(power));
            inversePower ^= static_cast<std::uint8_t>(inversePower << 1);
            inversePower ^= static_cast<std::uint8_t>(inversePower << 2);
            inversePower ^= static_cast<std::uint8_t>(inversePower << 4);
            if (inversePower & 0x80) inversePower ^= 0x09;
            forward[power] = inversePower ^ Rotate(inversePower, 1) ^ Rotate(inversePower, 2) ^
                             Rotate(inversePower, 3) ^ Rotate(inversePower, 4) ^ 0x63;
        } while (power != 1);
        forward[0] = 0x63;
        for (int i = 0; i < 256; ++i) inverse[forward[i]] = static_cast<std::uint8_t>(i);
    }
};

const Boxes& TheBoxes() {
    static const Boxes boxes;
    return boxes;
}

// The round keys one after another, the bytes of each in the order of the block.
class Schedule {
public:
    // Empty for a key of the wrong length.
    explicit Schedule(std::string_view key) {
        const std::size_t words = key.size() / 4;
        if (key.size() != 16 && key.size() != 24 && key.size() != 32) return;
        rounds = static_cast<int>(words) + 6;
        bytes.assign(key.begin(), key.end());
        bytes.resize(kBlock * static_cast<std::size_t>(rounds + 1));
        const auto& box = TheBoxes().forward;
        std::uint8_t constant = 1;
        for (std::size_t word = words; word < bytes.size() / 4; ++word) {
            std::array<std::uint8_t, 4> next;
            for (int i = 0; i < 4; ++i) next[i] = static_cast<std::uint8_t>(bytes[4 * (word - 1) + i]);
            if (word % words == 0) {
                next = {static_cast<std::uint8_t>(box[next[1]] ^ constant), box[next[2]], box[next[3]], box[next[0]]};
                constant = Twice(constant);
            } else if (words > 6 && word % words == 4) {
                for (std::uint8_t& byte : next) byte = box[byte];
            }
            for (int i = 0; i < 4; ++i)
                bytes[4 * word + i] = static_cast<char>(bytes[4 * (word - words) + i] ^ static_cast<char>(next[i]));
        }
    }

    bool IsUsable() const { return rounds > 0; }

    void Encrypt(Block& block) const {
        const auto& box = TheBoxes().forward;
        AddKey(block, 0);
        for (int round = 1; round <= rounds; ++round) {
            Block shifted;
            // Row r of the four columns moves r columns to the left.
            for (std::size_t i = 0; i < kBlock; ++i) shifted[i] = box[block[(i + 4 * (i % 4)) % kBlock]];
            block = shifted;
            if (round < rounds) MixColumns(block, {2, 3, 1, 1});
            AddKey(block, round);
        }
    }

    void Decrypt(Block& block) const {
        const auto& box = TheBoxes().inverse;
        AddKey(block, rounds);
        for (int round = rounds - 1; round >= 0; --round) {
            Block shifted;
            for (std::size_t i = 0; i < kBlock; ++i) shifted[(i + 4 * (i % 4)) % kBlock] = box[block[i]];
            block = shifted;
            AddKey(block, round);
            if (round > 0) MixColumns(block, {14, 11, 13, 9});
        }
    }

private:
    void AddKey(Block& block, int round) const {
        for (std::size_t i = 0; i < kBlock; ++i)
            block[i] ^= static_cast<std::uint8_t>(bytes[kBlock * static_cast<std::size_t>(round) + i]);
    }

    // Each column times the matrix whose first row is `row`, every other row that one turned right.
    static void MixColumns(Block& block, std::array<std::uint8_t, 4> row) {
        for (std::size_t column = 0; column < kBlock; column += 4) {
            std::array<std::uint8_t, 4> mixed{};
            for (std::size_t out = 0; out < 4; ++out)
                for (std::size_t in = 0; in < 4; ++in) mixed[out] ^= Times(block[column + in], row[(in + 4 - out) % 4]);
            std::copy(mixed.begin(), mixed.end(), block.begin() + static_cast<std::ptrdiff_t>(column));
        }
    }

    int rounds = 0;
    std::string bytes;
};

Block BlockAt(std::string_view bytes, std::size_t at) {
    Block block;
    for (std::size_t i = 0; i < kBlock; ++i) block[i] = static_cast<std::uint8_t>(bytes[at + i]);
    return block;
}

void Xor(Block& block, const Block& other) {
    for (std::size_t i = 0; i < kBlock; ++i) block[i] ^= other[i];
}

}  // namespace

std::optional<std::string> EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    const Schedule schedule(key);
    if (!schedule.IsUsable() || iv.size() != kBlock) return std::nullopt;
    // PKCS #7: always at least one byte, each holding how many were added.
    std::string padded(plain);
    const std::size_t padding = kBlock - plain.size() % kBlock;
    padded.append(padding, static_cast<char>(padding));
    Block chained = BlockAt(iv, 0);
    for (std::size_t at = 0; at < padded.size(); at += kBlock) {
        Xor(chained, BlockAt(padded, at));
        schedule.Encrypt(chained);
        std::copy(chained.begin(), chained.end(), padded.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return padded;
}

std::optional<std::string> DecryptAesCbc(std::string_view encrypted, std::string_view key, std::string_view iv) {
    const Schedule schedule(key);
    if (!schedule.IsUsable() || iv.size() != kBlock || encrypted.empty() || encrypted.size() % kBlock != 0)
        return std::nullopt;
    std::string plain(encrypted.size(), '\0');
    Block previous = BlockAt(iv, 0);
    for (std::size_t at = 0; at < encrypted.size(); at += kBlock) {
        Block block = BlockAt(encrypted, at);
        const Block cipher = block;
        schedule.Decrypt(block);
        Xor(block, previous);
        previous = cipher;
        std::copy(block.begin(), block.end(), plain.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const std::size_t padding = static_cast<std::uint8_t>(plain.back());
    if (padding == 0 || padding > kBlock) return std::nullopt;
    for (std::size_t i = plain.size() - padding; i < plain.size(); ++i)
        if (static_cast<std::uint8_t>(plain[i]) != padding) return std::nullopt;
    plain.erase(plain.size() - padding);
    return plain;
}

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    static constexpr std::array<int, 16> kShifts{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    // The integer parts of the sines of 1 to 64, times 2^32.
    static const std::array<std::uint32_t, 64> kSines = [] {
        std::array<std::uint32_t, 64> sines{};
        for (std::size_t i = 0; i < sines.size(); ++i)
            sines[i] =
                static_cast<std::uint32_t>(std::floor(std::abs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
        return sines;
    }();
    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

    std::string message(bytes);
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    message += '\x80';
    message.append((64 + 56 - message.size() % 64) % 64, '\0');
    for (int i = 0; i < 8; ++i) message += static_cast<char>(bits >> (8 * i));

    for (std::size_t chunk = 0; chunk < message.size(); chunk += 64) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t i = 0; i < 64; ++i)
            words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(message[chunk + i])} << (8 * (i % 4));
        auto [a, b, c, d] = state;
        for (std::uint32_t i = 0; i < 64; ++i) {
            std::uint32_t mixed = 0;
            std::uint32_t word = 0;
            if (i < 16) {
                mixed = (b & c) | (~b & d);
                word = i;
            } else if (i < 32) {
                mixed = (d & b) | (~d & c);
                word = (5 * i + 1) % 16;
            } else if (i < 48) {
                mixed = b ^ c ^ d;
                word = (3 * i + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = (7 * i) % 16;
            }
            mixed += a + kSines[i] + words[word];
            const int shift = kShifts[i / 16 * 4 + i % 4];
            a = d;
            d = c;
            c = b;
            b += mixed << shift | mixed >> (32 - shift);
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    std::array<std::uint8_t, 16> digest{};
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

}  // namespace engine::crypto
