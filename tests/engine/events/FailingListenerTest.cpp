#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

using Rings = std::vector<std::string>;

// A listener that notes what it hears, or fails once it is cracked.
class Chime : public Component {
public:
    void Ring(int strokes) {
        if (cracked) throw std::runtime_error(Name() + " cracked");
        heard.push_back(fmt::format("{} {}", Name(), strokes));
    }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, cracked, onStrike);
        OPERATIONS(d, Ring);
    }

    bool cracked = false;
    Event<int> onStrike;
    static inline Rings heard;
};
REGISTER(Chime);

class FailingListener : public EngineTest {};

// A listener that fails, in content or added at run time, costs only its own call: it is logged, the listeners after
// it hear the event in their order, and the code that raised the event goes on. It stays a listener.
TEST_F(FailingListener, IsLoggedAndTheEventGoesOnToTheOthers) {
    const Ref<Object> tower = Build(R"(
        Chime: {onStrike: [Cracked.Ring, Whole.Ring]}
        children: {Cracked: {Chime: {cracked: true}}, Whole: {Chime: {}}, Late: {Chime: {}}})");
    Chime& bell = *tower->GetComponent<Chime>();
    Chime& cracked = *tower->Find("Cracked")->GetComponent<Chime>();
    Chime& late = *tower->Find("Late")->GetComponent<Chime>();
    bell.onStrike.AddListener(&late, [](int) { throw std::logic_error("a run-time listener failed"); });
    bell.onStrike.AddListener(&cracked, &Chime::Ring);
    bell.onStrike.AddListener(&late, &Chime::Ring);
    Rings errors;
    const Log::Capture capture([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });

    for (const int strokes : {1, 2}) {
        Chime::heard.clear();
        bell.onStrike.Invoke(strokes);
        Chime::heard.push_back("the striker went on");
        EXPECT_THAT(Chime::heard, ElementsAre(fmt::format("Whole {}", strokes), fmt::format("Late {}", strokes),
                                              "the striker went on"));
        EXPECT_THAT(std::exchange(errors, {}),
                    ElementsAre("Unhandled error: Cracked cracked", "Unhandled error: a run-time listener failed",
                                "Unhandled error: Cracked cracked"));
    }

    // Mended, the listener hears the next stroke in its place.
    cracked.cracked = false;
    Chime::heard.clear();
    bell.onStrike.Invoke(3);
    EXPECT_THAT(Chime::heard, ElementsAre("Cracked 3", "Whole 3", "Cracked 3", "Late 3"));
    EXPECT_THAT(errors, ElementsAre("Unhandled error: a run-time listener failed"));
    Chime::heard.clear();
}

}  // namespace
