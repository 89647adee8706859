#pragma once

#include <map>
#include <string>

#include "engine/content/Describe.h"
#include "engine/text/NumberText.h"

namespace engine {

// The key of a translated text. In content, one that no language file has stops the load.
struct Term {
    // Empty for a missing term.
    const std::string& Text() const;
    bool operator==(const Term&) const = default;

    std::string key;
};
void ReadContent(const ContentNode& node, Term& value);

// The languages of content/text/languages.yaml, with the terms of every file in text/<code>/.
// A translation names a parameter in brackets: "Wave [value]".
class Localization {
public:
    struct Language {
        std::string name;
        std::string code;
        // The marks of the numbers that the player reads.
        std::string decimalMark = ".";
        std::string groupMark = ",";
        std::map<std::string, std::string, std::less<>> terms;

        static constexpr void Describe(auto& d) {
            REQUIRED_FIELDS(d, name, code);
            FIELDS(d, decimalMark, groupMark);
        }
        void Check() const;
    };

    static Localization& Get();
    void Load();
    // Throws a ContentError for a term that some language lacks.
    void CheckComplete() const;

    // Null for a missing term. A term that only the first language has is given in that one.
    const std::string* Find(std::string_view term) const;

    const std::vector<Language>& Languages() const { return languages; }
    // Ignores case and a region in brackets: "Spanish (Mexico)".
    bool HasLanguage(std::string_view name) const;
    // Translates every text again, then raises `onLanguageChanged`. An unknown name changes nothing.
    void SetLanguage(std::string_view name);
    const std::string& LanguageName() const { return languages[current].name; }
    const std::string& LanguageCode() const { return languages[current].code; }
    NumberSeparators Separators() const;

    Event<> onLanguageChanged;

private:
    const Language* FindLanguage(std::string_view name) const;

    std::vector<Language> languages;
    std::size_t current = 0;
};

// The term in the current language. A missing term is an error, and gives its key.
std::string Translate(std::string_view term);

// The marks of the current language, for numbers that the player reads; the plain ones while no app runs.
NumberSeparators ShownSeparators();

}  // namespace engine
