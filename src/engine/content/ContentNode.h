#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Type.h"

namespace engine {

// Stops a load. The text is `file:line: what is wrong`.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by Require; the loader adds the place and makes it a ContentError.
class ContentProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// For a record's or component's `void Check() const`, which runs once everything around it is loaded.
inline void Require(bool condition, std::string_view problem) {
    if (!condition) throw ContentProblem(std::string(problem));
}

template <class T>
const Type& TypeOf();

// One node of a parsed content file, which knows where it was written.
class ContentNode {
public:
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // The member of a map with this key; null when there is none.
    const ContentNode* Find(std::string_view memberKey) const;
    // These fail unless the node is of the kind asked for.
    const std::string& Scalar() const;
    const std::vector<ContentNode>& List() const;
    const std::vector<ContentNode>& Map() const;

    void Read(Value value) const;
    template <class T>
    T As() const {
        T value{};
        Read({&value, &TypeOf<T>()});
        return value;
    }

    // A scalar that is reported at this node's place.
    ContentNode WithText(std::string_view newText) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    // The small members come last, packed together: every file the game has read stays parsed, tens of thousands
    // of nodes.
    std::string key;
    std::string text;
    std::vector<ContentNode> children;
    std::string_view file;
    int line = 0;
    Kind kind = Kind::Null;
    // Written `!include path`: the value is the content of that file.
    bool isInclude = false;
};

}  // namespace engine
