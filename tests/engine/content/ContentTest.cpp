#include "support/EngineTest.h"

#include <array>

namespace {

using namespace engine;

NAMED_ENUM(Flavour, Sweet, Sour = 7, Bitter);

struct Portion {
    void Check() const { Require(grams > 0, "grams must be positive"); }
    static constexpr void Describe(auto& d) { FIELDS(d, grams, flavour); }

    int grams = 1;
    Flavour flavour = Flavour::Sweet;
};

// What a larder may hold through a shared pointer: a class, a subclass, and one below that adds nothing of its own
// and does not begin with its base, so that its base lies away from its start.
struct Filling {
    virtual ~Filling() = default;
    static constexpr void Describe(auto& d) { FIELDS(d, grams); }
    int grams = 0;
};
struct Jam : Filling {
    static constexpr void Describe(auto& d) {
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
    static constexpr void Describe(auto& d) { FIELDS(d, weight); }
    int weight = 0;
};
REGISTER(Filling);
REGISTER(Jam);
REGISTER(HouseJam);
REGISTER(Stone);

class Larder : public Component {
public:
    void Stock(int amount) { stocked += amount; }

    static constexpr void Describe(auto& d) {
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
    static constexpr void Describe(auto& d) { Larder::Describe(d); }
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

    static constexpr void Describe(auto& d) {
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

// A field of every kind that content writes, each of another size than its neighbours, after a base that does not
// begin the class, so that a field read into the wrong place or as the wrong kind shows in its neighbours.
class Sampler : public Tag, public Component {
public:
    void Tally(int amount) { tallied += amount; }
    void Tally() { tallied += 1; }
    int Tallied() const { return tallied; }
    void Note(const std::string& text) { noted = text; }

    static constexpr void Describe(auto& d) {
        FIELDS(d, flag, small, byte, big, wide, count, huge, ratio, exact, word, flavour, maybe, stock, weights, where,
               tint, when, portion, part, onTick);
        ATTRIBUTE(d, "renamed", &Sampler::hidden);
        OPERATION(d, "Tally", static_cast<void (Sampler::*)(int)>(&Sampler::Tally));
        OPERATION(d, "Tally", static_cast<void (Sampler::*)()>(&Sampler::Tally));
        OPERATIONS(d, Note, Tallied);
    }

    bool flag = false;
    std::int16_t small = 0;
    std::uint8_t byte = 0;
    std::int64_t big = 0;
    std::uint16_t wide = 0;
    std::uint32_t count = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double exact = 0;
    std::string word;
    Flavour flavour = Flavour::Sweet;
    std::optional<int> maybe;
    OrderedMap<std::string, int> stock;
    std::vector<float> weights;
    Vec2 where{0};
    Color tint;
    DateTime when;
    Portion portion;
    std::shared_ptr<Filling> part;
    char hidden = 'a';
    int tallied = 0;
    std::string noted;
    Event<> onTick;
};
REGISTER(Sampler);

// What a keeper points at by class: a larder, which a pantry holds away from its start, and a cellar.
class Keeper : public Component {
public:
    static constexpr void Describe(auto& d) { FIELDS(d, larder, cellar); }

    Ref<Larder> larder;
    Ref<Cellar> cellar;
};
REGISTER(Keeper);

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

// A reference takes the first thing on the named object that is of its class or a subclass, at that class's own
// place in it, passes over what is not, and a copy's reference takes the copy's.
TEST_F(ContentTest, AReferenceTakesItsClassAtItsOwnPlaceAndPassesOverAnother) {
    const Ref<Object> original = Build(R"(
Keeper: {larder: Store, cellar: Vault}
children:
  Store: {Cellar: {bottles: 1}, Pantry: {shelves: 1}}
  Vault: {Larder: {shelves: 2}, Cellar: {name: deep, bottles: 2}})");
    const Ref<Object> copy = Instantiate(*original);
    for (const Object* keeper : {original.Get(), copy.Get()}) {
        const Keeper& own = *keeper->GetComponent<Keeper>();
        const Pantry* pantry = keeper->Find("Store")->GetComponent<Pantry>().Get();
        const Larder* larder = pantry;
        ASSERT_NE(static_cast<const void*>(larder), static_cast<const void*>(pantry));
        EXPECT_EQ(own.larder.Get(), larder);
        EXPECT_EQ(own.larder->shelves, 1);
        EXPECT_EQ(own.cellar.Get(), keeper->Find("Vault")->GetComponent<Cellar>().Get());
        EXPECT_EQ(own.cellar->name, "deep");
    }
    // A class named picks its own among the components; one that is not of the reference's class is refused.
    const auto named =
        Build("Keeper: {larder: Pantry}\nchildren: {Store: {Larder: {shelves: 3}, Pantry: {shelves: 4}}}");
    EXPECT_EQ(named->GetComponent<Keeper>()->larder->shelves, 4);
    EXPECT_THAT([] { Build("active: true\nKeeper: {cellar: Store}\nchildren: {Store: {Larder: {shelves: 1}}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("found no \"Store\" with Cellar")));
    EXPECT_THAT([] { Build("active: true\nKeeper: {cellar: Larder}\nchildren: {Store: {Larder: {shelves: 1}}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("found no \"Larder\" with Cellar")));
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

TEST_F(ContentTest, EveryKindOfFieldIsReadAndCopiedInItsOwnPlace) {
    const Ref<Object> original = Build(R"(
Sampler:
  flag: true
  small: -300
  byte: 200
  big: -5000000000
  wide: 60000
  count: 4000000000
  huge: 10000000000
  ratio: 0.5
  exact: 0.1
  word: plum
  flavour: Bitter
  maybe: 4
  stock: {figs: 2, pears: 3}
  weights: [1.5, 2.5]
  where: [3, 4]
  tint: "#102030"
  when: 2026-01-05T09:00:00Z
  portion: {grams: 9, flavour: Sour}
  part: {class: Jam, grams: 6, fruit: quince}
  renamed: 7)");
    const Ref<Object> copy = Instantiate(*original);
    for (const Object* object : {original.Get(), copy.Get()}) {
        const Sampler& read = *object->GetComponent<Sampler>();
        EXPECT_EQ(read.tag, 0);
        EXPECT_TRUE(read.flag);
        EXPECT_EQ(read.small, -300);
        EXPECT_EQ(read.byte, 200);
        EXPECT_EQ(read.big, -5000000000);
        EXPECT_EQ(read.wide, 60000);
        EXPECT_EQ(read.count, 4000000000u);
        EXPECT_EQ(read.huge, 10000000000u);
        EXPECT_EQ(read.ratio, 0.5f);
        EXPECT_EQ(read.exact, 0.1);
        EXPECT_EQ(read.word, "plum");
        EXPECT_EQ(read.flavour, Flavour::Bitter);
        EXPECT_EQ(read.maybe, 4);
        ASSERT_TRUE(read.stock.Find("pears"));
        EXPECT_EQ(*read.stock.Find("pears"), 3);
        EXPECT_EQ(read.weights, (std::vector<float>{1.5f, 2.5f}));
        EXPECT_EQ(read.where, Vec2(3, 4));
        EXPECT_EQ(read.tint, Color::Hex(0x102030));
        EXPECT_EQ(read.when, DateTime::FromXml("2026-01-05T09:00:00Z"));
        EXPECT_EQ(read.portion.grams, 9);
        EXPECT_EQ(read.portion.flavour, Flavour::Sour);
        const auto* jam = dynamic_cast<const Jam*>(read.part.get());
        ASSERT_TRUE(jam);
        EXPECT_EQ(jam->grams, 6);
        EXPECT_EQ(jam->fruit, "quince");
        EXPECT_EQ(read.hidden, 7);
    }
}

// Operations shared by name, picked by their parameters, a const one among them, on a class that its base does not
// begin.
TEST_F(ContentTest, OperationsAreBoundByNameAndParameters) {
    const auto sampler = Build(R"(
Sampler:
  onTick: [Tally, Sampler.Tally(5), Note(ripe), Tallied])")
                             ->GetComponent<Sampler>();
    sampler->onTick.Invoke();
    EXPECT_EQ(sampler->tallied, 6);
    EXPECT_EQ(sampler->noted, "ripe");
    // A constant is read as the parameter of the overload that takes one.
    EXPECT_THAT([] { Build("active: true\nSampler: {onTick: Tally(plum)}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("not a whole number")));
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
