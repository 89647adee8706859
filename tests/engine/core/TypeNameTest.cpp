#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace engine {
namespace {

struct Outer {
    struct Inner {};
};
template <class A, class B>
struct Pair {};
enum class Mood { Calm };
struct OnlyDeclared;

// The name is the class's alone, whatever encloses it or it takes, with nothing after it.
TEST(TypeNameTest, IsTheBareNameWithNothingAroundIt) {
    EXPECT_EQ(TypeName<Outer>(), "Outer");
    EXPECT_EQ(TypeName<Outer::Inner>(), "Inner");
    EXPECT_EQ((TypeName<Pair<int, Outer::Inner>>()), "Pair");
    EXPECT_EQ(TypeName<Mood>(), "Mood");
    EXPECT_EQ(TypeName<OnlyDeclared>(), "OnlyDeclared");
    EXPECT_EQ((TypeName<std::map<int, int>>()), "map");
    EXPECT_EQ(TypeName<int>(), "int");
    static_assert(TypeName<Outer::Inner>() == "Inner");
    // Terminated too, for whoever hands the name on as C text.
    EXPECT_EQ(TypeName<Outer::Inner>().data()[5], '\0');
}

}  // namespace
}  // namespace engine
