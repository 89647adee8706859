#include "engine/input/PointerModule.h"
#include "engine/scene/World.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

class HandlerTest : public GameTest {};

template <class Handler>
bool TakenAsCastTakesIt(Component& component) {
    Handler* const cast = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    return AsHandler<Handler>(component) == cast;
}

// Each component is taken for a handler of each kind as a cast takes it, with the classes that are none
// remembered: across the launch, the lessons, the screens and the battles of the first minutes, shown or not.
TEST_F(HandlerTest, TakesComponentsForHandlersAsACastDoes) {
    Launch();
    int frames = 0;
    int differences = 0;
    std::set<const std::type_info*> handlerClasses;
    simulation.onFrame = [&] {
        if (++frames % 5 != 0) return;
        const World& world = Engine::Current().GetWorld();
        for (const Object* root : {&world.SceneRoot(), &world.KeptRoot()})
            root->VisitComponents([&](Component& component) {
                differences +=
                    !TakenAsCastTakesIt<PressHandler>(component) + !TakenAsCastTakesIt<HoverHandler>(component) +
                    !TakenAsCastTakesIt<DragHandler>(component) + !TakenAsCastTakesIt<DropHandler>(component) +
                    !TakenAsCastTakesIt<WheelHandler>(component) + !TakenAsCastTakesIt<SelectionHandler>(component);
                if (AsHandler<PressHandler>(component) || AsHandler<DragHandler>(component))
                    handlerClasses.insert(&typeid(component));
            });
    };
    Play("autoplay 150");
    simulation.onFrame = nullptr;
    EXPECT_EQ(differences, 0);
    EXPECT_GE(handlerClasses.size(), 2u);
}

}  // namespace
