#include "engine/text/Localization.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

void ForEachTerm(const Localization::Language& language, auto&& each) {
    ContentLibrary& library = Engine::Current().GetContent();
    for (const std::string& path : library.List("text/" + language.code))
        for (const ContentNode& term : library.File(path).Map()) library.Attempt([&] { each(term); });
}

}  // namespace

const std::string& Term::Text() const {
    static const std::string kNone;
    const std::string* const text = Localization::Get().Find(key);
    return text ? *text : kNone;
}

void ReadContent(const ContentNode& node, Term& value) {
    value.key = node.IsNull() ? "" : node.Scalar();
    if (!value.key.empty() && !Localization::Get().Find(value.key))
        node.Fail(fmt::format("there is no term \"{}\"", value.key));
}

Localization& Localization::Get() {
    return Engine::Current().GetLocalization();
}

void Localization::Load() {
    languages = Content::Read<std::vector<Language>>("text/languages");
    if (languages.empty())
        Engine::Current().GetContent().File("text/languages").Fail("one language at least is needed");
    for (Language& language : languages) {
        ForEachTerm(language, [&](const ContentNode& term) {
            if (!language.terms.emplace(term.key, term.Scalar()).second)
                term.Fail(fmt::format("another file has the term \"{}\" already", term.key));
        });
    }
}

void Localization::CheckComplete() const {
    for (const Language& language : languages) {
        ForEachTerm(language, [&](const ContentNode& term) {
            for (const Language& other : languages)
                if (!other.terms.contains(term.key))
                    term.Fail(fmt::format("{} lacks the term \"{}\"", other.name, term.key));
        });
    }
}

const std::string* Localization::Find(std::string_view term) const {
    for (const Language* language : {&languages[current], &languages.front()})
        if (const auto found = language->terms.find(term); found != language->terms.end()) return &found->second;
    return nullptr;
}

const Localization::Language* Localization::FindLanguage(std::string_view name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    name = name.substr(0, name.find(" ("));
    for (const Language& language : languages)
        if (algo::Equal(language.name, name, {}, lower, lower)) return &language;
    return nullptr;
}

bool Localization::HasLanguage(std::string_view name) const {
    return FindLanguage(name) != nullptr;
}

void Localization::SetLanguage(std::string_view name) {
    const Language* const language = FindLanguage(name);
    if (!language || language == &languages[current]) return;
    current = language - languages.data();
    Engine::Current().GetWorld().VisitComponents([](Component& component) {
        if (auto* text = dynamic_cast<Text*>(&component)) text->Localize();
    });
    onLanguageChanged.Invoke();
}

void Localization::Language::Check() const {
    const auto readable = [](const std::string& mark) {
        return !mark.empty() && mark.find_first_of("0123456789") == std::string::npos;
    };
    Require(readable(decimalMark) && readable(groupMark) && decimalMark != groupMark,
            "decimalMark and groupMark must be two different marks without digits");
}

NumberSeparators Localization::Separators() const {
    if (languages.empty()) return {};
    const Language& language = languages[current];
    return {language.decimalMark, language.groupMark};
}

NumberSeparators ShownSeparators() {
    return Engine::Exists() ? Localization::Get().Separators() : NumberSeparators{};
}

std::string Translate(std::string_view term) {
    if (const std::string* text = Localization::Get().Find(term)) return *text;
    Log::Error(fmt::format("There is no term \"{}\"", term));
    return std::string(term);
}

}  // namespace engine
