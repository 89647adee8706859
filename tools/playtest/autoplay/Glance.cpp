/*
 * Answers which buttons and hands are on the screen, from lists that Look gathers in one walk and
 * keeps until the played time or the world changes. Visit fills the lists and asks KindOf what
 * each component is, which remembers its answers by class. Visibility and reach are tested per
 * question, so the lists hold candidates rather than answers.
 */
#include "playtest/autoplay/Glance.h"

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "game/tutorial/overlay/MirrorAtScreenEdge.h"
#include "game/tutorial/overlay/TutorialHand.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace engine;

bool Glance::IsBoundTo(const Button* button, std::string_view operation) {
    return button && button->IsActiveAndEnabled() &&
           algo::AnyOf(button->onClick.bindings,
                       [&](const Binding& each) { return each.operation->name == operation; }) &&
           button->IsInteractable();
}

std::vector<Ref<Object>> Glance::Buttons(std::string_view operation) {
    Look();
    std::vector<Ref<Object>> found;
    // The binding is tested first: it is cheap, turns away a null button, and spares the other
    // candidates the sight tests.
    for (const ShownButton& shown : buttons)
        if (IsBoundTo(shown.button.Get(), operation) && Sight::IsReachable(*shown.object) &&
            Sight::IsVisible(*shown.object))
            found.push_back(shown.object);
    return found;
}

std::vector<Ref<Object>> Glance::Hands() {
    Look();
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& hand : hands)
        if (Sight::IsVisible(*hand)) found.push_back(hand);
    return found;
}

void Glance::Look() {
    const World& world = Engine::Current().GetWorld();
    // The world is compared too, because it can be replaced without the played time moving on.
    if (seenAt == simulation.PlayedSeconds() && seenWorld == &world) return;
    seenAt = simulation.PlayedSeconds();
    seenWorld = &world;
    buttons.clear();
    hands.clear();
    for (Object* root : {&world.SceneRoot(), &world.KeptRoot()}) Visit(*root);
}

// In the order of Sight::Visible: shown objects only, each before its children.
void Glance::Visit(Object& parent) {
    for (Object* child : parent.Children()) {
        // Skipping an inactive object skips everything beneath it as well.
        if (!child->IsActiveInHierarchy()) continue;
        Button* button = nullptr;
        bool isHand = false;
        for (const auto& component : child->Components()) {
            const Kind kind = KindOf(*component);
            // An object is listed once, with its first button, however many it carries.
            if (!button && kind.isButton) button = dynamic_cast<Button*>(component.get());
            isHand = isHand || kind.isHand;
        }
        if (button) buttons.push_back({child, button});
        if (isHand) hands.emplace_back(child);
        Visit(*child);
    }
}

Glance::Kind Glance::KindOf(Component& component) {
    const std::type_info* const type = &typeid(component);
    // Each class has one possible place, and a newcomer overwrites the last. Dividing by the
    // alignment drops address bits that are always zero: with an alignment of 8, addresses 4096
    // and 4104 get places 0 and 1, while 4608 shares place 0 with the first.
    Recent& recent = recents[(reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info)) % recents.size()];
    if (recent.type == type) return recent.kind;
    // A class pushed out of its place is still found here, so the casts run once per type_info.
    const auto [known, isNew] = kinds.try_emplace(type);
    if (isNew)
        known->second = {dynamic_cast<Button*>(&component) != nullptr,
                         dynamic_cast<game::MirrorAtScreenEdge*>(&component) != nullptr};
    recent = {type, known->second};
    return known->second;
}

}  // namespace playtest
