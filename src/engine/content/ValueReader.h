#pragma once

#include <vector>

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

    // Reads a value that has no fields of its own, such as a number, a name or a vector, with no reader to
    // remember where it was written. False when the value needs a reader.
    static bool ReadAlone(const ContentNode& node, Value value);

private:
    // Where each value was last written, keyed by its address and type: an open table, since a scene's build
    // asks it for every value it reads and finishes.
    class Places {
    public:
        void Set(const void* address, const Type* type, const ContentNode* node);
        const ContentNode* Find(const void* address, const Type* type) const;
        void Erase(const void* address, const Type* type);

    private:
        struct Slot {
            const void* address = nullptr;
            const Type* type = nullptr;
            const ContentNode* node = nullptr;
        };
        std::size_t Home(const void* address, const Type* type) const;
        void Grow();

        std::vector<Slot> slots;
        std::size_t used = 0;
    };

    void ReadRecord(const ContentNode& node, Value value, Object* holder);
    void ReadContainer(const ContentNode& node, Value value, Object* holder);
    void ReadShared(const ContentNode& node, Value value, Object* holder);
    void Forget(Value value);
    const ContentNode* PlaceOf(Value value) const;

    // A record and its first field share an address, so the type is part of the key.
    Places places;
};

// The subclass that a record's `class` key names, or else the pointer's own element type.
const Type& SharedTypeFor(const ContentNode& node, const Type& pointer);

}  // namespace engine
