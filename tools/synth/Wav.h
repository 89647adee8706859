// Writes samples as a 16-bit WAV file.
#pragma once

#include <filesystem>

#include "Mix.h"

namespace synth {

// Throws when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Channels& channels);

}  // namespace synth
