#include "support/EngineTest.h"

#include <array>

namespace {

using namespace engine;

NAMED_ENUM(Flavour, Sweet, Sour = 7, Bitter);

struct Portion {
    void Check() const { Require(grams > 0, "grams must be positive"); }
    static void Describe(auto& d) { FIELDS(d, grams, flavour); }

    int grams = 1;
    Flavour flavour = Flavour::Sweet;
};

// What a larder may hold through a shared pointer: a class, a subclass, and one below that adds nothing of its own
// and does not begin with its base, so that its base lies away from its start.
struct Filling {
    virtual ~Filling() = default;
    static void Describe(auto& d) { FIELDS(d, grams); }
    int grams = 0;
};
struct Jam : Filling {
    static void Describe(auto& d) {
        Filling::Describe(d);
        FIELDS(d, fruit);
    }
    std::string fruit;
};
struct Labelled {
    virtual ~Labelled() = default;
    std::string label = "label";
};
struct HouseJam : Labelled, Jam {};
struct Stone {
    static void Describe(auto& d) { FIELDS(d, weight); }
    int weight = 0;
};
REGISTER(Filling);
REGISTER(Jam);
REGISTER(HouseJam);
REGISTER(Stone);

class Larder : public Component {
public:
    void Stock(int amount) { stocked += amount; }

    static void Describe(auto& d) {
        FIELDS(d, portions, curve, label, onCount, filling, jams);
        REQUIRED_FIELDS(d, shelves);
        OPERATIONS(d, Stock);
    }

    int shelves = 0;
    std::vector<Portion> portions;
    Curve curve;
    Ref<Text> label;
    Event<int> onCount;
    std::shared_ptr<Filling> filling;
    std::vector<std::shared_ptr<Jam>> jams;
    int stocked = 0;
};
REGISTER(Larder);

// A larder that does not begin with it, so that what it inherits lies away from its start.
struct Tag {
    virtual ~Tag() = default;
    int tag = 0;
};
class Pantry : public Tag, public Larder {
public:
    static void Describe(auto& d) { Larder::Describe(d); }
};
REGISTER(Pantry);

// A part that a cellar holds by value, past a base and a field of its own, and whose fields it describes as its own.
struct Rack {
    int bottles = 0;
    Ref<Object> door;
    Event<int> onPour;
};
class Cellar : public Tag, public Component {
public:
    void Pour(int amount) { poured += amount; }

    static void Describe(auto& d) {
        FIELDS(d, name);
        PART_REQUIRED_FIELDS(d, rack, bottles);
        PART_FIELDS(d, rack, door, onPour);
        OPERATIONS(d, Pour);
    }

    std::string name;
    Rack rack;
    int poured = 0;
};
REGISTER(Cellar);

using ContentTest = EngineTest;

TEST_F(ContentTest, ReadsValuesAndBindings) {
    const auto larder = Build(R"(
Larder:
  shelves: 2
  portions: [{grams: 5}, {flavour: Bitter}]
  curve: [[0, 0], [2, 10], [4, 10]]
  onCount: [Stock, Larder.Stock(100)])")
                            ->GetComponent<Larder>();
    EXPECT_EQ(static_cast<int>(larder->portions.at(1).flavour), 8);
    EXPECT_FLOAT_EQ(larder->curve.Evaluate(0.5f), 2.5f);
    larder->onCount.Invoke(3);
    EXPECT_EQ(larder->stocked, 103);
}

TEST_F(ContentTest, ASubclassFillsAndCallsWhatItInheritsWhereverItsBaseLies) {
    const auto pantry = Build(R"(
Pantry:
  shelves: 4
  portions: [{grams: 5}]
  onCount: [Stock, Larder.Stock(10)])")
                            ->GetComponent<Pantry>();
    const void* const larderPart = static_cast<const Larder*>(pantry.Get());
    ASSERT_NE(larderPart, static_cast<const void*>(pantry.Get()));
    EXPECT_EQ(pantry->shelves, 4);
    EXPECT_EQ(pantry->portions.at(0).grams, 5);
    EXPECT_EQ(pantry->tag, 0);
    pantry->onCount.Invoke(3);
    EXPECT_EQ(pantry->stocked, 13);
}

TEST_F(ContentTest, APartsFieldsAreReadBoundAndCopiedAsTheClasssOwn) {
    const Ref<Object> original = Build(R"(
Cellar: {name: vaults, bottles: 6, door: Door, onPour: Pour}
children:
  Door: {})");
    const Ref<Object> copy = Instantiate(*original);
    for (const Object* cellar : {original.Get(), copy.Get()}) {
        Cellar& own = *cellar->GetComponent<Cellar>();
        EXPECT_EQ(own.name, "vaults");
        EXPECT_EQ(own.rack.bottles, 6);
        EXPECT_EQ(own.rack.door.Get(), cellar->Find("Door").Get());
        own.rack.onPour.Invoke(2);
        EXPECT_EQ(own.poured, 2);
    }
    EXPECT_THAT([] { Build("active: true\nCellar: {door: Door}\nchildren: {Door: {}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("needs \"bottles\"")));
}

TEST_F(ContentTest, ASharedPointerTakesItsClassOrASubclass) {
    const auto larder = Build(R"(
Larder:
  shelves: 1
  filling: {class: HouseJam, grams: 3, fruit: fig}
  jams: [{fruit: plum}, {class: HouseJam, grams: 2}])")
                            ->GetComponent<Larder>();
    const auto* house = dynamic_cast<const HouseJam*>(larder->filling.get());
    ASSERT_TRUE(house);
    EXPECT_EQ(house->grams, 3);
    EXPECT_EQ(house->fruit, "fig");
    EXPECT_EQ(house->label, "label");
    ASSERT_EQ(larder->jams.size(), 2u);
    const Jam& plain = *larder->jams[0];
    const Jam& bought = *larder->jams[1];
    EXPECT_EQ(typeid(plain), typeid(Jam));
    EXPECT_EQ(plain.fruit, "plum");
    EXPECT_EQ(typeid(bought), typeid(HouseJam));
    EXPECT_EQ(bought.grams, 2);
}

// More classes than a scene's build keeps answers for at once.
template <std::size_t N>
struct Numbered : Filling {};
template <std::size_t... N>
bool RegisterNumbered(std::index_sequence<N...>) {
    // Each is known by its class; by name they may share one, which this does not ask. Expanded into a list, not
    // folded: a fold of this many would nest deeper than some compilers allow.
    [[maybe_unused]] const std::array<bool, sizeof...(N)> registered{Register<Numbered<N>>()...};
    return true;
}
constexpr std::size_t kNumbered = 300;
[[maybe_unused]] const bool numberedRegistered = RegisterNumbered(std::make_index_sequence<kNumbered>());

template <std::size_t... N>
std::vector<std::pair<std::unique_ptr<Filling>, const Type*>> EachNumbered(std::index_sequence<N...>) {
    std::vector<std::pair<std::unique_ptr<Filling>, const Type*>> all;
    std::array<std::unique_ptr<Filling>, sizeof...(N)> objects{std::make_unique<Numbered<N>>()...};
    const std::array<const Type*, sizeof...(N)> types{&TypeOf<Numbered<N>>()...};
    for (std::size_t i = 0; i < objects.size(); ++i) all.emplace_back(std::move(objects[i]), types[i]);
    return all;
}

// The description of an object's class is looked up by its run-time class, and asked again and again as scenes
// build: each answer must be its own class's, however the questions come in turn, and a class that was never
// registered stays unknown.
TEST_F(ContentTest, AClassIsFoundByItsRunTimeClassWhateverWasAskedBefore) {
    struct Unregistered : Filling {};
    auto cases = EachNumbered(std::make_index_sequence<kNumbered>());
    cases.emplace_back(std::make_unique<HouseJam>(), &TypeOf<HouseJam>());
    cases.emplace_back(std::make_unique<Unregistered>(), nullptr);
    for (int round = 0; round < 2; ++round) {
        for (const auto& [object, wanted] : cases) {
            const Filling& each = *object;
            ASSERT_EQ(FindType(typeid(each)), wanted) << "round " << round << ", " << typeid(each).name();
        }
    }
    const Unregistered unknown;
    const HouseJam house;
    // An object of a class that content does not know is taken as the class it is held by.
    EXPECT_EQ(ValueOf(static_cast<const Filling&>(unknown)).type, &TypeOf<Filling>());
    EXPECT_EQ(ValueOf(static_cast<const Filling&>(house)).type, &TypeOf<HouseJam>());
}

TEST_F(ContentTest, ExtendingOverridesAddsAndRemoves) {
    const Ref<Object> tile = Build(R"(
extends: kit/tile
Larder: {shelves: 1, label: Bar/Label}
children:
  Bar/Label: {Text: {text: 3/4}}
  Level: null
  Bar/Extra: {before: Fill})");
    const Ref<Text> label = tile->GetComponent<Larder>()->label;
    EXPECT_EQ(label->GetText(), "3/4");
    EXPECT_EQ(label->FontSize(), 36);
    EXPECT_FALSE(tile->Find("Level"));
    EXPECT_EQ(tile->Find("Bar")->Children().front()->Name(), "Extra");
}

TEST_F(ContentTest, EveryMistakeNamesItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Lardre: {}", "neither a property nor a registered component"},
        {"Larder: {}", "needs \"shelves\""},
        {"Larder: {shelves: 1, shelfs: 2}", "has no field \"shelfs\""},
        {"Larder: {shelves: 1.5}", "not a whole number"},
        {"Larder: {shelves: 1, portions: [{flavour: Salty}]}", "not a Flavour"},
        {"Larder: {shelves: 1, portions: [{grams: 0}]}", "grams must be positive"},
        {"Larder: {shelves: 1, label: Nobody}", "found no \"Nobody\""},
        {"Larder: {shelves: 1, onCount: Larder.Sell}", "operation Sell"},
        {"Larder: {shelves: 1, label: auto}\nchildren: {A: {Text: {}}, B: {Text: {}}}", "could be Root/A or Root/B"},
        {"Image: {sprite: no/such}", "no sprite"},
        {"Text: {term: noSuchTerm}", "no term"},
        {"extends: ../CMakeLists", "no file"},
        {"Animator: {controller: {states: {A: {tracks: {Ghost.x: 1}}}}}", "no \"Ghost\" to animate"},
        {"size: [1, 2}", "flow"},
        {"Larder: {shelves: 1, filling: {class: Stone}}", "Stone is not a Filling"},
        {"Larder: {shelves: 1, jams: [{class: Filling}]}", "Filling is not a Jam"},
        {"Larder: {shelves: 1, filling: {class: Pebble}}", "there is no class \"Pebble\""},
    };
    for (const auto& [yaml, problem] : mistakes) {
        EXPECT_THAT([text = yaml] { Build(std::string("active: true\n") + text); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("text:2: "), testing::HasSubstr(problem))));
    }
}

}  // namespace
