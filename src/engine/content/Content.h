#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

// Names a template that is built only when first asked for. A path without a file stops the load.
struct TemplatePath {
    std::string path;
};
void ReadContent(const ContentNode& node, TemplatePath& value);

// The authored files. A path is relative to the content folder and has no extension. Whatever is
// wrong in a file is thrown as a ContentError.
namespace Content {

bool Exists(std::string_view path);

// True while the whole content is checked (ContentLibrary::LoadEverything). Content that is built only when first
// asked for, which a check of its holder would not see, is built and checked then.
bool ChecksEverything();

// The template's hidden, inert tree, to be given to Instantiate. Empty when there is no such file.
Ref<Object> LoadTemplate(std::string_view path);

template <class T>
Ref<T> LoadTemplate(std::string_view path) {
    const Ref<Object> root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
}

// Drops the templates whose root nothing refers to. They are built again when next asked for.
void UnloadUnusedTemplates();

void ReadFile(std::string_view path, Value into);
void ReadAsset(std::string_view path, Value sharedPointer);

// A fresh record read from a file.
template <class T>
T Read(std::string_view path) {
    T record{};
    ReadFile(path, {&record, &TypeOf<T>()});
    return record;
}

// The one instance of a file's record, which every `std::shared_ptr` field naming that path shares.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    std::shared_ptr<T> asset;
    ReadAsset(path, {&asset, &TypeOf<std::shared_ptr<T>>()});
    return asset;
}

}  // namespace Content

}  // namespace engine
