// Makes one WAV file from each recipe. Exits with 2 for a bad recipe or command line, 1 when a file cannot be written.
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Mix.h"
#include "RecipeReader.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        fmt::print(stderr, "usage: synth OUTPUT_FOLDER BANK.yaml RECIPES.yaml...\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const auto recipes = synth::ReadRecipes(std::vector<std::string>(argv + 3, argv + argc));
        synth::CheckBank(argv[2], recipes);
        std::filesystem::create_directories(folder);
        for (const synth::Recipe& recipe : recipes)
            synth::WriteWav(folder / (recipe.name + ".wav"), synth::Mix(recipe));
    } catch (const synth::RecipeError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "synth: {}\n", error.what());
        return 1;
    }
    return 0;
}
