#include "engine/content/Type.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// Filled before main() and never changed after.
struct Registry {
    std::unordered_map<std::string_view, TypeGetter> byName;
    std::unordered_map<std::type_index, TypeGetter> byId;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const Type* Lookup(const auto& table, const auto& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second();
}

}  // namespace

const FieldInfo* Type::FindField(std::string_view fieldName) const {
    const auto found = algo::Find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

void* Type::As(void* object, std::type_index base) const {
    if (base == id) return object;
    const auto found = algo::Find(bases, base, &BaseClass::id);
    return found == bases.end() ? nullptr : found->cast(object);
}

void Type::AddBase(std::type_index base, void* (*cast)(void* record)) {
    if (algo::Find(bases, base, &BaseClass::id) == bases.end()) bases.push_back({base, cast});
}

const Type* FindType(std::string_view name) {
    return Lookup(TheRegistry().byName, name);
}

const Type* FindType(std::type_index id) {
    return Lookup(TheRegistry().byId, id);
}

bool RegisterType(std::string_view name, std::type_index id, TypeGetter type) {
    TheRegistry().byId.emplace(id, type);
    return TheRegistry().byName.emplace(name, type).second;
}

}  // namespace engine
