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

// Shorter names first, so that most steps of a search compare only lengths.
bool NameBefore(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

const FieldInfo* Type::FindField(std::string_view fieldName) const {
    if (fieldsByName.size() != fields.size()) {
        const auto found = algo::Find(fields, fieldName, &FieldInfo::name);
        return found == fields.end() ? nullptr : &*found;
    }
    const auto found =
        std::lower_bound(fieldsByName.begin(), fieldsByName.end(), fieldName,
                         [](const auto& entry, std::string_view name) { return NameBefore(entry.first, name); });
    return found == fieldsByName.end() || found->first != fieldName ? nullptr : &fields[found->second];
}

void Type::IndexFields() {
    fieldsByName.clear();
    for (std::uint32_t i = 0; i < fields.size(); ++i) fieldsByName.emplace_back(fields[i].name, i);
    std::stable_sort(fieldsByName.begin(), fieldsByName.end(),
                     [](const auto& a, const auto& b) { return NameBefore(a.first, b.first); });
}

void* Type::As(void* object, std::type_index base) const {
    if (base == id) return object;
    const auto found = algo::Find(bases, base, &BaseClass::id);
    return found == bases.end() ? nullptr : found->cast(object);
}

void Type::AddBase(std::type_index base, void* (*cast)(void* record)) {
    if (algo::Find(bases, base, &BaseClass::id) == bases.end()) bases.push_back({base, cast});
}

bool IsOfClass(const Tracked& object, const std::type_info& wanted, bool (*test)(const Tracked& object)) {
    using Pair = std::pair<const std::type_info*, const std::type_info*>;
    struct PairHash {
        std::size_t operator()(const Pair& pair) const {
            return std::hash<const void*>()(pair.first) * 31 + std::hash<const void*>()(pair.second);
        }
    };
    // Filled on the game thread as content loads, like the content library itself.
    static std::unordered_map<Pair, bool, PairHash> known;
    const auto [found, isNew] = known.try_emplace({&typeid(object), &wanted}, false);
    if (isNew) found->second = test(object);
    return found->second;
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
