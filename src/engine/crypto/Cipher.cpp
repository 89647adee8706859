/*
 * Encrypts and decrypts AES in CBC mode with PKCS #7 padding, and computes MD5 digests. Both AES
 * functions expand the key into a Schedule, refuse a key or iv of the wrong size with nullopt, and
 * then walk the text in blocks of 16 bytes, chaining each to the cipher block before it. The
 * rounds read one shared set of tables, built at first use and constant from then on. Md5 uses
 * none of this.
 */
#include "engine/crypto/Cipher.h"

#include <vector>

namespace engine::crypto {
namespace {

constexpr std::size_t kBlock = 16;
using Block = std::array<std::uint8_t, kBlock>;

std::uint8_t Rotate(std::uint8_t byte, int by) {
    return static_cast<std::uint8_t>(byte << by | byte >> (8 - by));
}

// Multiplication in the field of 256 elements that the cipher works in.
std::uint8_t Twice(std::uint8_t byte) {
    // A bit pushed out at the top is folded back in as 0x1b: 0x57 becomes 0xae, while 0x80 becomes
    // 0x1b.
    return static_cast<std::uint8_t>(byte << 1 ^ (byte & 0x80 ? 0x1b : 0));
}

// Sums, by exclusive or, the doublings of the byte that the factor's set bits pick: a factor of 11
// takes it once, twice and eight times.
std::uint8_t Times(std::uint8_t byte, std::uint8_t factor) {
    std::uint8_t product = 0;
    for (; factor; factor >>= 1, byte = Twice(byte))
        if (factor & 1) product ^= byte;
    return product;
}

// Turns to the right. `by` must lie between 1 and 31, as a shift by 32 would be undefined.
std::uint32_t Turned(std::uint32_t word, int by) {
    return word >> by | word << (32 - by);
}

// The S-box and its inverse, and each folded with the column mixing as four turns of one table, so that a round
// is sixteen look-ups.
struct Tables {
    std::array<std::uint8_t, 256> box{};
    std::array<std::uint8_t, 256> inverse{};
    std::array<std::array<std::uint32_t, 256>, 4> forward{};
    std::array<std::array<std::uint32_t, 256>, 4> backward{};

    // Each byte's inverse in the field, taken through an affine map. Walking the powers of 3 and of its inverse
    // together visits every non-zero byte with its inverse.
    Tables() {
        std::uint8_t power = 1;
        std::uint8_t inversePower = 1;
        // Both powers start at 1 and the walk ends on coming back to 1, after 255 steps, so the
        // test has to follow the body.
        do {
            power = static_cast<std::uint8_t>(power ^ Twice(power));
            // These shifts and the 0x09 divide by 3. The first step takes 1 through 3, 0x0f and
            // 0xff to 0xf6, and 3 times 0xf6 is 1 in the field.
            inversePower ^= static_cast<std::uint8_t>(inversePower << 1);
            inversePower ^= static_cast<std::uint8_t>(inversePower << 2);
            inversePower ^= static_cast<std::uint8_t>(inversePower << 4);
            if (inversePower & 0x80) inversePower ^= 0x09;
            box[power] = inversePower ^ Rotate(inversePower, 1) ^ Rotate(inversePower, 2) ^ Rotate(inversePower, 3) ^
                         Rotate(inversePower, 4) ^ 0x63;
        } while (power != 1);
        // Zero has no inverse, so the walk never reaches it; it gets the map's constant alone.
        box[0] = 0x63;
        for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
        const auto column = [](std::uint8_t byte, std::array<std::uint8_t, 4> factors) {
            std::uint32_t word = 0;
            for (const std::uint8_t factor : factors) word = word << 8 | Times(byte, factor);
            return word;
        };
        for (int i = 0; i < 256; ++i) {
            // Entry 0 shows the layout: box[0] is 0x63, so its multiples by 2, 1, 1 and 3 pack to
            // 0xc66363a5, and the next table holds that turned by a byte, 0xa5c66363.
            forward[0][i] = column(box[i], {2, 1, 1, 3});
            backward[0][i] = column(inverse[i], {14, 9, 13, 11});
            for (int turn = 1; turn < 4; ++turn) {
                forward[turn][i] = Turned(forward[0][i], 8 * turn);
                backward[turn][i] = Turned(backward[0][i], 8 * turn);
            }
        }
    }
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

std::uint32_t Byte(std::uint32_t word, int index) {
    return word >> (24 - 8 * index) & 0xff;
}

// The block as four columns, each a big-endian word.
using State = std::array<std::uint32_t, 4>;

// The round keys as words, for encrypting and, mixed as the inverse cipher needs them, for decrypting.
class Schedule {
public:
    // Unusable for a key of the wrong length.
    explicit Schedule(std::string_view key) {
        const std::size_t words = key.size() / 4;
        if (key.size() != 16 && key.size() != 24 && key.size() != 32) return;
        // Keys of 4, 6 and 8 words give 10, 12 and 14 rounds. One more round key is mixed in
        // before the first round, so a key of 16 bytes fills 44 words.
        rounds = static_cast<int>(words) + 6;
        const Tables& tables = TheTables();
        encrypting.resize(4 * static_cast<std::size_t>(rounds + 1));
        for (std::size_t word = 0; word < words; ++word)
            for (std::size_t i = 0; i < 4; ++i)
                encrypting[word] = encrypting[word] << 8 | static_cast<std::uint8_t>(key[4 * word + i]);
        std::uint32_t constant = 1;
        for (std::size_t word = words; word < encrypting.size(); ++word) {
            std::uint32_t next = encrypting[word - 1];
            const auto substituted = [&](std::uint32_t value) {
                std::uint32_t result = 0;
                for (int i = 0; i < 4; ++i) result = result << 8 | tables.box[Byte(value, i)];
                return result;
            };
            if (word % words == 0) {
                // A turn right by 24 is one left by 8. The constant goes into the top byte only,
                // and doubles in the field, so that 0x80 is followed by 0x1b.
                next = substituted(Turned(next, 24)) ^ constant << 24;
                constant = Twice(static_cast<std::uint8_t>(constant));
            } else if (words > 6 && word % words == 4) {
                // Only keys of 32 bytes come here, half-way through each run of eight words.
                next = substituted(next);
            }
            encrypting[word] = encrypting[word - words] ^ next;
        }
        // The inverse cipher takes the keys from the last, and those of the middle rounds unmixed.
        decrypting.resize(encrypting.size());
        for (int round = 0; round <= rounds; ++round) {
            for (std::size_t i = 0; i < 4; ++i) {
                const std::uint32_t word = encrypting[4 * static_cast<std::size_t>(rounds - round) + i];
                std::uint32_t& out = decrypting[4 * static_cast<std::size_t>(round) + i];
                out = word;
                if (round == 0 || round == rounds) continue;
                out = 0;
                // The backward tables already contain the inverse S-box; going through box first
                // cancels it, which leaves just the inverse column mixing.
                for (int b = 0; b < 4; ++b) out ^= tables.backward[b][tables.box[Byte(word, b)]];
            }
        }
    }

    // Must be true before Encrypt or Decrypt is called: for a refused key the round keys are
    // empty, and Run would read past them.
    bool IsUsable() const { return rounds > 0; }

    void Encrypt(Block& block) const { Run<1>(block, encrypting, TheTables().forward, TheTables().box); }
    // Stepping by 3 modulo 4 is stepping back by 1, which undoes the row shift of Encrypt.
    void Decrypt(Block& block) const { Run<3>(block, decrypting, TheTables().backward, TheTables().inverse); }

private:
    // Row r of column c comes from column c + r * step: to the left for the cipher, to the right for its inverse.
    template <std::size_t step>
    void Run(Block& block, const std::vector<std::uint32_t>& keys,
             const std::array<std::array<std::uint32_t, 256>, 4>& mixing,
             const std::array<std::uint8_t, 256>& box) const {
        State state;
        for (std::size_t c = 0; c < 4; ++c)
            state[c] = (std::uint32_t{block[4 * c]} << 24 | std::uint32_t{block[4 * c + 1]} << 16 |
                        std::uint32_t{block[4 * c + 2]} << 8 | block[4 * c + 3]) ^
                       keys[c];
        for (int round = 1; round < rounds; ++round) {
            State next;
            for (std::size_t c = 0; c < 4; ++c)
                next[c] = mixing[0][Byte(state[c], 0)] ^ mixing[1][Byte(state[(c + step) % 4], 1)] ^
                          mixing[2][Byte(state[(c + 2 * step) % 4], 2)] ^
                          mixing[3][Byte(state[(c + 3 * step) % 4], 3)] ^ keys[4 * static_cast<std::size_t>(round) + c];
            state = next;
        }
        // The last round has no column mixing, so it takes bytes from the box itself instead of
        // the folded tables.
        for (std::size_t c = 0; c < 4; ++c) {
            const std::uint32_t key = keys[4 * static_cast<std::size_t>(rounds) + c];
            for (std::size_t r = 0; r < 4; ++r)
                block[4 * c + r] = static_cast<std::uint8_t>(box[Byte(state[(c + r * step) % 4], static_cast<int>(r))] ^
                                                             Byte(key, static_cast<int>(r)));
        }
    }

    int rounds = 0;
    std::vector<std::uint32_t> encrypting;
    std::vector<std::uint32_t> decrypting;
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
    // 5 bytes get 11 more, each of value 11; 16 bytes get a whole block of 16, so that the last
    // byte is padding whatever the length.
    const std::size_t padding = kBlock - plain.size() % kBlock;
    padded.append(padding, static_cast<char>(padding));
    // Holds the iv at first and then the latest cipher block; each plain block is mixed into it
    // and encrypted in place. The result can overwrite padded, since that block has been read by
    // then.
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
    // Encrypting yields at least one block, so empty input is refused too; plain.back() below
    // relies on that.
    if (!schedule.IsUsable() || iv.size() != kBlock || encrypted.empty() || encrypted.size() % kBlock != 0)
        return std::nullopt;
    std::string plain(encrypted.size(), '\0');
    Block previous = BlockAt(iv, 0);
    for (std::size_t at = 0; at < encrypted.size(); at += kBlock) {
        Block block = BlockAt(encrypted, at);
        // Kept because Decrypt overwrites the block, while the next one needs the encrypted bytes
        // for its chaining.
        const Block cipher = block;
        schedule.Decrypt(block);
        Xor(block, previous);
        previous = cipher;
        std::copy(block.begin(), block.end(), plain.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const std::size_t padding = static_cast<std::uint8_t>(plain.back());
    // The upper limit also keeps the start of the loop below from dropping under zero, as plain
    // holds at least 16 bytes.
    if (padding == 0 || padding > kBlock) return std::nullopt;
    for (std::size_t i = plain.size() - padding; i < plain.size(); ++i)
        if (static_cast<std::uint8_t>(plain[i]) != padding) return std::nullopt;
    plain.erase(plain.size() - padding);
    return plain;
}

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    static constexpr std::array<int, 16> kShifts{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    // The integer parts of the sines of 1 to 64, times 2^32, written out so that no libm's rounding can touch them.
    static constexpr std::array<std::uint32_t, 64> kSines{
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
    };
    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

    const auto digestChunk = [&](const char* chunk) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t i = 0; i < 16; ++i) {
            const auto* const at = reinterpret_cast<const std::uint8_t*>(chunk + 4 * i);
            // Put together byte by byte, lowest first, so the result depends on neither the
            // machine's byte order nor the chunk's alignment.
            words[i] = std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
                       std::uint32_t{at[3]} << 24;
        }
        std::uint32_t a = state[0];
        std::uint32_t b = state[1];
        std::uint32_t c = state[2];
        std::uint32_t d = state[3];
        // The caller works out `mixed` from the old b, c and d. The four then change places, and b
        // must be updated last, since c takes its old value. Sums wrap at 32 bits, as the digest
        // requires.
        const auto step = [&](std::uint32_t mixed, std::uint32_t i, std::uint32_t word) {
            mixed += a + kSines[i] + words[word];
            const int shift = kShifts[i / 16 * 4 + i % 4];
            a = d;
            d = c;
            c = b;
            b += mixed << shift | mixed >> (32 - shift);
        };
        for (std::uint32_t i = 0; i < 16; ++i) step((b & c) | (~b & d), i, i);
        // From here on the words are taken out of order: steps 16, 17 and 18 read words 1, 6 and
        // 11.
        for (std::uint32_t i = 16; i < 32; ++i) step((d & b) | (~d & c), i, (5 * i + 1) % 16);
        for (std::uint32_t i = 32; i < 48; ++i) step(b ^ c ^ d, i, (3 * i + 5) % 16);
        for (std::uint32_t i = 48; i < 64; ++i) step(c ^ (b | ~d), i, (7 * i) % 16);
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    };

    const std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t chunk = 0; chunk < whole; chunk += 64) digestChunk(bytes.data() + chunk);
    // The rest, a bit set after it, and the length in bits at the end of the last chunk.
    std::string tail(bytes.substr(whole));
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    tail += '\x80';
    // Zeros up to 56 modulo 64 leave room for the 8 length bytes. A rest of 55 bytes needs none
    // and fills one chunk; a rest of 60 makes 61 with the marker, takes 59 zeros and fills two.
    tail.append((64 + 56 - tail.size() % 64) % 64, '\0');
    for (int i = 0; i < 8; ++i) tail += static_cast<char>(bits >> (8 * i));
    for (std::size_t chunk = 0; chunk < tail.size(); chunk += 64) digestChunk(tail.data() + chunk);

    std::array<std::uint8_t, 16> digest{};
    // Each word gives its lowest byte first, the same order in which the chunks were read.
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

}  // namespace engine::crypto
