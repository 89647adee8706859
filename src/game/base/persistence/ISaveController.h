#pragma once

#include "game/Prelude.h"
#include "game/base/persistence/format/XmlUtility.h"

namespace game {

// A store of what must outlive a run: numbers, texts, timestamps and whole described records, by key.
// Reading never fails; what is missing or unreadable gives the caller's default.
class ISaveController : public Component {
public:
    virtual void Initialize() = 0;
    virtual void Save() = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // Whether the key holds something that GetString can read.
    virtual bool HasText(std::string_view key) const { return HasKey(key); }

    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    // Returns the new count.
    int IncrementCounter(std::string_view counter, int defaultValue = 0);
    DateTime ReadTimestamp(std::string_view key, DateTime defaultValue) const;
    void WriteTimestamp(std::string_view key, DateTime time);

    using Component::GetObject;

    // Empty when the key holds no readable T.
    template <class T>
    std::optional<T> GetObject(std::string_view key) const {
        T record{};
        if (!ReadRecord(key, {&record, &TypeOf<T>()})) return std::nullopt;
        return record;
    }
    template <class T>
    void GetObject(std::string_view key, std::optional<T>& record) const {
        record = GetObject<T>(key);
    }
    template <class T>
    void GetObject(std::string_view key, std::shared_ptr<T>& record) const {
        record = std::make_shared<T>();
        if (!ReadRecord(key, {record.get(), &TypeOf<T>()})) record.reset();
    }
    template <class T>
    void GetObject(std::string_view key, T& record, const T& defaultValue) const {
        record = GetObject<T>(key).value_or(defaultValue);
    }

    // Writes the record under its run-time class, if that is registered. A record that cannot be written
    // is reported, and the key keeps what it held.
    template <class T>
    void SetObject(std::string_view key, const T& record) {
        WriteRecord(key, ValueOf(record));
    }

protected:
    // The checks on load that every record is held to; damaged fields are listed when a list is given.
    static XmlUtility::ReadOptions LoadChecks(std::vector<XmlUtility::DamagedField>* damaged);
    // False when nothing could be read. A record that could be read only in part is stored mended at once.
    bool ReadRecord(std::string_view key, engine::Value record) const;

private:
    XmlUtility::ReadResult ReadRecord(std::string_view key, engine::Value record,
                                      std::vector<XmlUtility::DamagedField>& damaged) const;
    void WriteRecord(std::string_view key, engine::Value record);
};

}  // namespace game
