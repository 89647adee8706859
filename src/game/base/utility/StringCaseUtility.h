#pragma once

#include "game/Prelude.h"

// Changes the case of UTF-8 text in the Latin alphabet, accented letters included.
namespace game::StringCaseUtility {

NAMED_ENUM(StringCases, lower, UPPER, Capitalized, Title, aLtErNaTiNg, InVeRsE, Sentences, FirstToUpper);

std::string ConvertCase(std::string_view text, StringCases stringCase);
std::string FirstCharToUpper(std::string_view text);
std::string ToSentenceCase(std::string_view text);
// Starts with a capital, or with `flip` a small letter.
std::string ToAlternateCase(std::string_view text, bool flip);

}  // namespace game::StringCaseUtility
