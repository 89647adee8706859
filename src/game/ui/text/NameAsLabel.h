#pragma once

#include "game/Prelude.h"
#include "game/base/utility/StringCaseUtility.h"

namespace game {

// Shows its object's name, in a chosen case, on the nearest text.
class NameAsLabel : public Component {
public:
    NESTED_ENUM(UpdateType, Once, Always);

    // Renames the object.
    void SetText(const std::string& value);
    void SetCase(StringCaseUtility::StringCases value);
    void UpdateText();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, label, useCase, update);
        OPERATIONS(d, SetText, SetCase, UpdateText);
    }

protected:
    void OnStart() override { SetText(Name()); }

private:
    void OnUpdate() override;

    Ref<Text> label;
    StringCaseUtility::StringCases useCase = StringCaseUtility::StringCases::Title;
    UpdateType update = UpdateType::Once;
};

class UseProjectName : public NameAsLabel {};

}  // namespace game
