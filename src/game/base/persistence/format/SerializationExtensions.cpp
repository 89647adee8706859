/*
 * Stacks the storage layers around the XML form of a record or a document. Writing runs from
 * XmlUtility::Write or XmlDocument::ToText through Wrap and then to Base64 or a file; reading
 * takes the same steps backwards through Unwrap. The layers are not recorded in the output, so a
 * reader must pass the same Layers that the writer used. The Base64 and file functions for records
 * build on the two byte-array functions.
 */
#include "game/base/persistence/format/SerializationExtensions.h"

#include "engine/storage/Files.h"
#include "game/base/persistence/format/Base64.h"
#include "game/base/persistence/format/ZipUtility.h"

namespace game::SerializationExtensions {

using XmlUtility::ReadResult;

namespace {

std::string Wrap(std::string bytes, const Layers& layers) {
    // Zipping comes first because encrypted bytes look random and would hardly shrink. Unwrap has
    // to undo the two in the opposite order.
    if (layers.compressed) bytes = ZipUtility::Zip(bytes);
    return layers.encryption ? AESEncryptor::Encrypt(bytes, *layers.encryption) : bytes;
}

std::optional<std::string> Unwrap(std::string_view bytes, const Layers& layers) {
    const std::optional<std::string> plain =
        layers.encryption ? AESEncryptor::Decrypt(bytes, *layers.encryption) : std::string(bytes);
    // A failed decryption skips the unzipping and is passed on as nothing.
    return plain && layers.compressed ? ZipUtility::Unzip(*plain) : plain;
}

}  // namespace

std::string SerializeToByteArray(Value record, const Layers& layers) {
    // The empty string stands for failure: SerializeToFile tests for it, and SerializeToBase64
    // turns it into empty text.
    try {
        return Wrap(XmlUtility::Write(record), layers);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error on Serialization: {}", error.what()));
        return {};
    }
}

std::string SerializeToBase64(Value record, const Layers& layers) {
    return Base64::Encode(SerializeToByteArray(record, layers));
}

ReadResult DeserializeFromByteArray(std::string_view bytes, Value record, const Layers& layers,
                                    const XmlUtility::ReadOptions& options) {
    const std::optional<std::string> plain = Unwrap(bytes, layers);
    return plain ? XmlUtility::Read(*plain, record, options) : ReadResult::Unreadable;
}

ReadResult DeserializeFromBase64(std::string_view text, Value record, const Layers& layers,
                                 const XmlUtility::ReadOptions& options) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    return bytes ? DeserializeFromByteArray(*bytes, record, layers, options) : ReadResult::Unreadable;
}

bool SerializeToFile(Value record, const std::filesystem::path& file, const Layers& layers) {
    const std::string bytes = SerializeToByteArray(record, layers);
    if (!bytes.empty()) WriteFileAtomically(file, bytes);
    return !bytes.empty();
}

ReadResult DeserializeFromFile(const std::filesystem::path& file, Value record, const Layers& layers) {
    const std::optional<std::string> bytes = engine::ReadFile(file);
    // A file that cannot be read throws, whereas one whose contents do not decode gives
    // Unreadable.
    if (!bytes) throw StorageError("cannot read " + file.string());
    return DeserializeFromByteArray(*bytes, record, layers);
}

std::optional<XmlDocument> XMLFromBase64(std::string_view text, const Layers& layers) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    const std::optional<std::string> xml = bytes ? Unwrap(*bytes, layers) : std::nullopt;
    // XmlDocument::Parse takes fragments, and so would accept empty text as a document without
    // elements; the test here turns that into nothing.
    return xml && !xml->empty() ? XmlDocument::Parse(*xml) : std::nullopt;
}

std::string XMLToBase64Array(const XmlDocument& document, const Layers& layers) {
    return Base64::Encode(Wrap(document.ToText(), layers));
}

}  // namespace game::SerializationExtensions
