// Reads recipe files, and checks them against the sound bank that the game will load. Anything unknown, missing or
// out of range is refused.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recipe.h"

namespace synth {

// Its text is "file:line: what is wrong".
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An instrument defined in any of the files can be used in all of them.
std::vector<Recipe> ReadRecipes(std::span<const std::string> paths);

// Every sound and track of the bank must have a recipe, and a sound's length must be its recipe's.
void CheckBank(const std::string& path, std::span<const Recipe> recipes);

}  // namespace synth
