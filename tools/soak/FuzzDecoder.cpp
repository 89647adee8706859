/*
 * Gives the same bytes to the decoder as a file, as a store and as a record in turn, with the
 * log's lines swallowed.
 */
#include "playtest/Simulation.h"
#include "soak/Decode.h"
#include "soak/SaveFile.h"

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    soak::GetSaveSettings();
    const engine::Log::Capture silence([](engine::Log::Level, std::string_view) {});
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    soak::DecodeFile(bytes);
    soak::DecodeStore(bytes);
    soak::DecodeRecord(bytes);
    return 0;
}
