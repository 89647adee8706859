/*
 * Builds the whole file in memory as nested chunks, so each length is known before its header is
 * made, then writes it in one go.
 */
#include "Wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

// Shifting makes the order independent of the host: 0x1234 with size 2 gives 34 12. Negative
// samples wrap to unsigned, leaving their two's complement in the low bytes.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// The length counts the body alone. No padding is added, as the bodies here are all even-sized.
std::string Chunk(std::string bytes, const std::string& body) {
    AppendLittleEndian(bytes, body.size(), 4);
    return bytes + body;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Channels& channels) {
    constexpr int integerPcm = 1;
    constexpr int sampleBytes = 2;
    const std::uint32_t frameBytes = channels.size() * sampleBytes;

    std::string format;
    AppendLittleEndian(format, integerPcm, 2);
    AppendLittleEndian(format, channels.size(), 2);
    AppendLittleEndian(format, sampleRate, 4);
    AppendLittleEndian(format, sampleRate * frameBytes, 4);
    AppendLittleEndian(format, frameBytes, 2);
    AppendLittleEndian(format, 8 * sampleBytes, 2);

    std::string data;
    // Interleaves the channels. There must be at least one, none shorter than the first, with
    // samples within -1 to 1.
    for (std::size_t i = 0; i < channels.front().size(); ++i)
        for (const Samples& channel : channels)
            AppendLittleEndian(data, std::lround(channel[i] * INT16_MAX), sampleBytes);

    // Renamed into place, because a running game may be streaming the old file.
    const std::filesystem::path temporary = path.string() + ".new";
    std::ofstream file(temporary, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
    // Closing flushes, so the check also catches late write errors before the old file is
    // replaced.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(temporary, path);
}

}  // namespace synth
