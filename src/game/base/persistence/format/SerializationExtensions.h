#pragma once

#include <filesystem>

#include "game/Prelude.h"
#include "game/base/persistence/format/AESEncryptor.h"
#include "game/base/persistence/format/XmlDocument.h"
#include "game/base/persistence/format/XmlUtility.h"

// Turns a described record into bytes or text and back: XML, then gzip and AES where asked for, then Base64.
// Writing reports a failure in the log and gives an empty result; reading says nothing.
namespace game::SerializationExtensions {

struct Layers {
    bool compressed = false;
    std::optional<SymmetricKey> encryption = std::nullopt;
};

std::string SerializeToByteArray(Value record, const Layers& layers = {});
std::string SerializeToBase64(Value record, const Layers& layers = {});

XmlUtility::ReadResult DeserializeFromByteArray(std::string_view bytes, Value record, const Layers& layers = {},
                                                const XmlUtility::ReadOptions& options = {});
XmlUtility::ReadResult DeserializeFromBase64(std::string_view text, Value record, const Layers& layers = {},
                                             const XmlUtility::ReadOptions& options = {});

// Both throw StorageError for a file that cannot be used. A record that cannot be written leaves the file alone.
bool SerializeToFile(Value record, const std::filesystem::path& file, const Layers& layers = {});
XmlUtility::ReadResult DeserializeFromFile(const std::filesystem::path& file, Value record, const Layers& layers = {});

// The same layers around a document that is read into no record.
std::optional<XmlDocument> XMLFromBase64(std::string_view text, const Layers& layers = {});
std::string XMLToBase64Array(const XmlDocument& document, const Layers& layers = {});

}  // namespace game::SerializationExtensions
