#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include "game/Prelude.h"
#include "game/base/pools/LazyInstance.h"
#include "game/base/ui/InfoPopup.h"
#include "game/ui/screens/LazyScreens.h"

namespace game {

// The loader of one lazily built screen. Its clean-up runs on the holder, which outlives the screen.
class LazyPopup : public LazyInstance<InfoPopup> {
public:
    Ref<InfoPopup> GetInstance(bool load, Object* parent) override;
    void OnCloseCallback() override;

    // Content gives `{template: path}`.
    static constexpr void Describe(auto& d) { REQUIRED(d, "template", &LazyPopup::resourcePath); }
};

}  // namespace game
