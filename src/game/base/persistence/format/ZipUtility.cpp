/*
 * Compresses and expands whole buffers in memory with zlib. Zip and Unzip each open a stream over
 * the caller's bytes and hand Drain one step to repeat, deflate or inflate. Drain collects the
 * output, and the stream is closed before its result is judged.
 */
#include "game/base/persistence/format/ZipUtility.h"

#include <zlib.h>

#include "engine/crypto/Cipher.h"
#include "game/base/persistence/format/Base64.h"

namespace game {

namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip wrapper.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

std::string GetMD5asBase64(std::string_view bytes) {
    const std::array<std::uint8_t, 16> digest = engine::crypto::Md5(bytes);
    return Base64::Encode({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

z_stream StreamOver(std::string_view input) {
    z_stream stream{};
    // zlib takes a non-const pointer but only reads through it. The stream borrows the bytes, so
    // they must outlive it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

// Runs `step` until the stream ends, gathering its output.
std::optional<std::string> Drain(z_stream& stream, auto step) {
    std::string output;
    std::array<char, 4096> chunk{};
    int status = Z_OK;
    // The size is tested before each step, so output may pass the limit by up to one chunk. Input
    // cut short makes inflate report an error, which ends the loop.
    while (status == Z_OK && output.size() <= ZipUtility::kMaxUnzippedSize) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step();
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

}  // namespace

std::string ZipUtility::Zip(std::string_view bytes) {
    std::string comment = GetMD5asBase64(bytes);
    gz_header header{};
    header.comment = reinterpret_cast<Bytef*>(comment.data());

    z_stream stream = StreamOver(bytes);
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // zlib keeps a pointer to the header, so `header` and `comment` must live until deflate has
    // written them.
    deflateSetHeader(&stream, &header);
    std::optional<std::string> zipped = Drain(stream, [&] { return deflate(&stream, Z_FINISH); });
    deflateEnd(&stream);
    if (!zipped) throw std::runtime_error("compression failed");
    return std::move(*zipped);
}

std::optional<std::string> ZipUtility::Unzip(std::string_view zipped) {
    z_stream stream = StreamOver(zipped);
    inflateInit2(&stream, kGzipWindow);
    std::optional<std::string> bytes = Drain(stream, [&] { return inflate(&stream, Z_NO_FLUSH); });
    inflateEnd(&stream);
    return bytes;
}

}  // namespace game
