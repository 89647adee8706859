#pragma once

#include "engine/storage/Preferences.h"
#include "game/Prelude.h"
#include "game/base/persistence/ISaveController.h"

namespace game {

// The store of plain values: each key is one of the engine's preferences. DeleteAll takes the save
// store's text with it.
class PreferencesController : public ISaveController {
public:
    void Initialize() override {}
    void Save() override { Stored().Flush(); }
    void DeleteAll() override { Stored().DeleteAll(); }
    void DeleteKey(std::string_view key) override { Stored().DeleteKey(key); }
    bool HasKey(std::string_view key) const override { return Stored().HasKey(key); }
    bool HasText(std::string_view key) const override;

    float GetFloat(std::string_view key, float defaultValue) const override {
        return Stored().GetFloat(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue) const override { return Stored().GetInt(key, defaultValue); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return Stored().GetString(key, defaultValue);
    }
    void SetFloat(std::string_view key, float value) override { Stored().SetFloat(key, value); }
    void SetInt(std::string_view key, int value) override { Stored().SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Stored().SetString(key, value); }

private:
    static Preferences& Stored() { return Engine::Current().GetPreferences(); }
};

}  // namespace game
