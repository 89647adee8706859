#include <filesystem>
#include <fstream>

#include "Measures.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ReadAhead.h"
#include "engine/text/Font.h"
#include "game/Prelude.h"

namespace {

using namespace engine;

std::vector<Ref<Object>> Copies(const std::string& yaml, int count) {
    const Object& original = Engine::Current().GetContent().BuildFromText(yaml);
    std::vector<Ref<Object>> copies;
    for (int i = 0; i < count; ++i) {
        copies.push_back(Instantiate(original));
        copies.back()->SetPosition(Random::InsideUnitCircle() * Vec2(10, 18));
    }
    return copies;
}

void MovingSpritesAndChangingTexts(benchmark::State& state) {
    playtest::Simulation simulation;
    simulation.Open();
    const auto sprites = Copies("SpriteRenderer: {sprite: icons/coin}", 600);
    const auto labels = Copies("{scale: 0.02, Text: {}}", 60);
    std::string digits;
    bench::MeasureDrawnFrames(state, simulation, [&] {
        for (const Ref<Object>& sprite : sprites) sprite->SetPosition(Rotated(sprite->Position(), 1));
        for (const Ref<Object>& label : labels) {
            digits.clear();
            FormatTo(digits, "{0:N0}", Random::Range(10'000, 99'999));
            label->GetComponent<Text>()->SetText(digits);
        }
        simulation.Frame();
    });
}
BENCHMARK(MovingSpritesAndChangingTexts)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// What a screen's first text costs the font: opening the typeface, measuring a line and rasterising its glyphs with
// their outlines, as the first frame of play does.
void OpenFontAndDrawALine(benchmark::State& state) {
    playtest::Simulation simulation;
    simulation.Open();
    const std::string file = Engine::Current().Setup().fontFile;
    const std::u32string line = U"Island progress 1234567890 Wave Buy";
    for ([[maybe_unused]] const auto each : state) {
        state.SetIterationTime(bench::SecondsOf([&] {
            Font font(file, {});
            for (std::size_t i = 0; i < line.size(); ++i) font.Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
            // A text is drawn outline first, then fill.
            for (const int outline : {3, 0})
                for (const char32_t c : line) benchmark::DoNotOptimize(font.Render(c, 32, outline));
        }));
    }
}
BENCHMARK(OpenFontAndDrawALine)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every picture of the game named once, as a start names the ones it draws: each one's size, pivot and border read
// from its file.
void NameEveryPicture(benchmark::State& state) {
    playtest::Simulation simulation;
    simulation.Open();
    const std::string folder = Engine::Current().Setup().contentFolder;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder + "/art"))
        if (entry.path().extension() == ".svg")
            names.push_back(entry.path().lexically_relative(folder + "/art").replace_extension().string());
    for ([[maybe_unused]] const auto pass : state) {
        ContentLibrary library(folder);
        state.SetIterationTime(bench::SecondsOf([&] {
            for (const std::string& name : names) benchmark::DoNotOptimize(library.FindSprite(name));
        }));
    }
    state.counters["pictures"] = static_cast<double>(names.size());
}
BENCHMARK(NameEveryPicture)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every content file parsed once, as the starts between them do, from texts already in memory: the reader's own
// time and its allocations, without the file system's.
void ParseEveryContentFile(benchmark::State& state) {
    playtest::Simulation simulation;
    simulation.Open();
    const std::string folder = Engine::Current().Setup().contentFolder;
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        texts.emplace_back(entry.path().string(), std::string(std::istreambuf_iterator<char>(file), {}));
    }
    std::size_t allocations = 0;
    for ([[maybe_unused]] const auto pass : state) {
        std::vector<ContentNode> parsed;
        parsed.reserve(texts.size());
        const std::size_t before = bench::Allocations();
        state.SetIterationTime(bench::ThreadSeconds([&] {
            for (const auto& [name, text] : texts) parsed.push_back(ParseText(text, name));
        }));
        allocations = bench::Allocations() - before;
    }
    state.counters["files"] = static_cast<double>(texts.size());
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(ParseEveryContentFile)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// The battle's scene as a start builds it, with the first island's stage, which its hub builds: every content file
// already parsed, but no template built yet.
void BuildBattleScene(benchmark::State& state) {
    for ([[maybe_unused]] const auto build : state) {
        playtest::Simulation simulation;
        simulation.Open();
        ReadAhead().Work(60);
        ContentLibrary& content = Engine::Current().GetContent();
        state.SetIterationTime(bench::SecondsOf([&] {
            content.Build("scenes/MainGame").Destroy();
            content.Template("stages/Stage_1", false);
        }));
    }
}
BENCHMARK(BuildBattleScene)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same scene built again, with its templates already there: what the scene's own file costs.
void RebuildBattleScene(benchmark::State& state) {
    playtest::Simulation simulation;
    simulation.Open();
    ReadAhead().Work(60);
    ContentLibrary& content = Engine::Current().GetContent();
    content.Build("scenes/MainGame").Destroy();
    for ([[maybe_unused]] const auto build : state)
        state.SetIterationTime(bench::SecondsOf([&] { content.Build("scenes/MainGame").Destroy(); }));
}
BENCHMARK(RebuildBattleScene)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
