#include "game/persistence/format/SerializationExtensions.h"

#include "game/persistence/format/Base64.h"
#include "game/persistence/format/ZipUtility.h"

namespace game::SerializationExtensions {

using XmlUtility::ReadResult;

std::string SerializeToByteArray(Value record, const Layers& layers) {
    try {
        std::string bytes = XmlUtility::Write(record);
        if (layers.compressed) bytes = ZipUtility::Zip(bytes);
        if (layers.encryption) bytes = AESEncryptor::Encrypt(bytes, *layers.encryption);
        return bytes;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error on Serialization: {}", error.what()));
        return {};
    }
}

std::string SerializeToBase64(Value record, const Layers& layers) {
    return Base64::Encode(SerializeToByteArray(record, layers));
}

ReadResult DeserializeFromByteArray(std::string_view bytes, Value record, const Layers& layers) {
    std::optional<std::string> plain =
        layers.encryption ? AESEncryptor::Decrypt(bytes, *layers.encryption) : std::string(bytes);
    if (plain && layers.compressed) plain = ZipUtility::Unzip(*plain);
    return plain ? XmlUtility::Read(*plain, record) : ReadResult::Unreadable;
}

ReadResult DeserializeFromBase64(std::string_view text, Value record, const Layers& layers) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    return bytes ? DeserializeFromByteArray(*bytes, record, layers) : ReadResult::Unreadable;
}

}  // namespace game::SerializationExtensions
