/*
 * Works out what is on the screen at the moment of the call by walking the object trees under the
 * scene root and the kept root. Visible does the walk and keeps what passes both the caller's test
 * and IsVisible; Find, Tappables and Describe are built on it. PointerModule then tells what a
 * press at an object's middle would hit. Nothing is remembered between calls, so a result is stale
 * once a frame has run.
 */
#include "playtest/Sight.h"

#include "engine/Engine.h"
#include "engine/input/PointerModule.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace playtest::Sight {
namespace {

using namespace engine;

constexpr float kFaintest = 0.05f;

// Parents come before their children, and `parent` itself is not visited. An inactive child hides
// its whole subtree.
void VisitShown(const Object& parent, const std::function<void(Object&)>& each) {
    for (Object* child : parent.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        each(*child);
        VisitShown(*child, each);
    }
}

// Empty for a text that is missing, disabled or too faint. Line breaks become spaces, so a quoted
// target matches across them and Describe keeps to one line each.
std::string TextOn(const Object& object) {
    const Ref<Text> text = object.GetComponent<Text>();
    std::string plain = text && text->IsEnabled() && text->color.a > kFaintest ? text->PlainText() : "";
    std::replace(plain.begin(), plain.end(), '\n', ' ');
    return plain;
}

}  // namespace

bool IsVisible(const Object& object) {
    const Vec2 middle = object.WorldRect().Center();
    if (!object.IsActiveInHierarchy() || !Camera::MainView().Contains(middle) || object.WorldScale().x < 1e-4f)
        return false;
    // Fading multiplies up the parents: groups of 0.5 and 0.08 give 0.04, which is hidden.
    float alpha = 1;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto group = at->GetComponent<CanvasGroup>()) alpha *= group->alpha;
        if (at->GetComponent<Mask>() && !at->WorldRect().Contains(middle)) return false;
    }
    return alpha > kFaintest;
}

std::vector<Ref<Object>> Visible(const std::function<bool(Object&)>& wanted) {
    std::vector<Ref<Object>> found;
    const World& world = Engine::Current().GetWorld();
    for (const Object* root : {&world.SceneRoot(), &world.KeptRoot()})
        VisitShown(*root, [&](Object& object) {
            if (wanted(object) && IsVisible(object)) found.emplace_back(&object);
        });
    return found;
}

Vec2 PointOf(const Object& object) {
    return WorldToScreen(object.WorldRect().Center());
}

bool IsReachable(const Object& object) {
    const Ref<Object> target = PointerModule::PressTarget(PointOf(object));
    // Both directions count, as a label's press may land on the button around it, and a button's
    // on a part inside it.
    return target && (target->IsInside(object) || object.IsInside(*target));
}

Ref<Object> Find(std::string_view target) {
    const bool quoted = target.size() > 1 && target.starts_with('"') && target.ends_with('"');
    const std::string_view words = quoted ? target.substr(1, target.size() - 2) : target;
    auto found = Visible([&](Object& object) {
        return quoted ? TextOn(object).find(words) != std::string::npos : object.PathEndsWith(target);
    });
    if (found.size() > 1)
        engine::algo::StableSort(found, std::greater(), [&](const Ref<Object>& each) {
            // Being reachable weighs 2 and an exact text 1, so a reachable partial match beats an
            // exact one that is covered. Equal scores keep tree order.
            return 2 * IsReachable(*each) + (TextOn(*each) == words);
        });
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> Tappables() {
    return Visible([](Object& object) {
        const Ref<Control> control = object.GetComponent<Control>();
        return control && control->IsEnabled() && control->IsInteractable() &&
               PointerModule::PressTarget(PointOf(object)) == &object;
    });
}

std::string Describe() {
    std::string lines;
    for (const Ref<Object>& object : Visible([](Object& each) { return !TextOn(each).empty(); }))
        lines += fmt::format("text \"{}\"  {}\n", TextOn(*object), object->Path());
    for (const Ref<Object>& object : Tappables()) {
        const Vec2 point = PointOf(*object);
        // Points count up from the bottom, but this prints y from the top: 1800 on a screen 1920
        // high shows as 120.
        lines += fmt::format("tap  {}  {:.0f},{:.0f}\n", object->Path(), point.x, Screen::Size().y - point.y);
    }
    return lines;
}

}  // namespace playtest::Sight
