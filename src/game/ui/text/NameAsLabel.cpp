/*
 * Uses the object's name as the stored text: setting text or case renames the object, then copies
 * the name to the label.
 */
#include "game/ui/text/NameAsLabel.h"

#include "game/ui/text/OnLocalizationCall.h"

namespace game {

REGISTER(NameAsLabel);
REGISTER(OnLocalizationCall);
REGISTER(UseProjectName);

void NameAsLabel::SetText(const std::string& value) {
    GetObject().SetName(StringCaseUtility::ConvertCase(value, useCase));
    UpdateText();
}

void NameAsLabel::SetCase(StringCaseUtility::StringCases value) {
    useCase = value;
    SetText(Name());
}

void NameAsLabel::UpdateText() {
    if (!label) label = GetObject().GetComponentInChildren<Text>();
    if (label && label->GetText() != Name()) label->SetText(Name());
}

void NameAsLabel::OnUpdate() {
    UpdateText();
    // With Once, the first update is the last; later changes need a direct call.
    if (update == UpdateType::Once) SetEnabled(false);
}

}  // namespace game
