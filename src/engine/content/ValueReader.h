#pragma once

#include <map>

#include "engine/scene/Object.h"

namespace engine {

// Reads content nodes into described values. One value may be read several times, each layer
// overriding the last; Finish then checks the result.
class ValueReader {
public:
    // References and bindings are looked for from `holder`. Without one only templates can be named.
    void Read(const ContentNode& node, Value value, Object* holder = nullptr);
    // Checks required fields and runs the Check and OnLoaded of every record in the value. `givenAt` is where
    // the value's holder was last written: a fault of a value written only in another file is reported there.
    void Finish(Value value, const ContentNode& place, const ContentNode* givenAt = nullptr);

private:
    void ReadRecord(const ContentNode& node, Value value, Object* holder);
    void ReadContainer(const ContentNode& node, Value value, Object* holder);
    void ReadShared(const ContentNode& node, Value value, Object* holder);
    void Forget(Value value);
    const ContentNode* PlaceOf(Value value) const;

    // Where each value was last written. A record and its first field share an address.
    std::map<std::pair<const void*, const Type*>, const ContentNode*> places;
};

// The subclass that a record's `class` key names, or else the pointer's own element type.
const Type& SharedTypeFor(const ContentNode& node, const Type& pointer);

}  // namespace engine
