/*
 * Turns YAML files into recipes in two passes, first gathering the instruments of all files and
 * then reading the sounds that use them. Each map is read through Fields, which remembers the keys
 * asked for so that Finish can refuse the rest. Values are written over defaults already in the
 * records, so an absent optional field changes nothing. Problems are thrown as YAML exceptions
 * that carry a place in the text, and ReadFile turns them into a RecipeError with the file's name.
 */
#include "RecipeReader.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace synth {

namespace {

using Instruments = std::map<std::string, Instrument>;

constexpr double longest = 600;
// The least value for times that may not be zero: the renderer divides by the glide and filter
// times.
constexpr double shortest = 0.001;

[[noreturn]] void Fail(const YAML::Node& node, const std::string& problem) {
    // The parser's own exception type, so that ReadFile handles these problems and syntax errors
    // alike.
    throw YAML::Exception(node.Mark(), problem);
}

// Runs `read`, and names the file in whatever it finds wrong.
void ReadFile(const std::string& path, auto read) {
    try {
        read(YAML::LoadFile(path));
    } catch (const YAML::Exception& error) {
        // Marks count lines from 0, and an error without a place has line -1. The first line thus
        // shows as 1, and so does a file that cannot be opened.
        throw RecipeError(fmt::format("{}:{}: {}", path, std::max(error.mark.line + 1, 1), error.msg));
    }
}

// The fields of one map. Whatever has not been asked for by the time of Finish is unknown.
class Fields {
public:
    explicit Fields(const YAML::Node& node) : map(node) {
        if (!map.IsMap()) Fail(map, "expected a map of fields");
    }

    YAML::Node Optional(const std::string& key) {
        // Noted even when the key is absent, since this set holds what is allowed and not what was
        // found.
        known.insert(key);
        return map[key];
    }

    YAML::Node Required(const std::string& key) {
        // Blames the surrounding map, because an absent node has no place in the file to report.
        if (!Optional(key)) Fail(map, fmt::format("'{}' is missing", key));
        return map[key];
    }

    void Number(const std::string& key, double& value, double least, double most) {
        const YAML::Node node = Optional(key);
        // An absent field keeps its default. NaN fails both comparisons, so it is refused like a
        // number out of range.
        if (node && !(YAML::convert<double>::decode(node, value) && value >= least && value <= most))
            Fail(node, fmt::format("'{}' must be a number from {} to {}", key, least, most));
    }

    // `names` are in the order of the type's values.
    template <class Value>
    void Choice(const std::string& key, Value& value, std::initializer_list<std::string_view> names) {
        const YAML::Node node = Optional(key);
        if (!node) return;
        const auto found = std::find(names.begin(), names.end(), node.Scalar());
        if (found == names.end()) Fail(node, fmt::format("'{}' must be one of {}", key, fmt::join(names, ", ")));
        // The position in the list becomes the value, so the names must follow the enum: "band" is
        // at 2, which is FilterType::Band. For a bool, "false" is at 0 and "true" at 1, and no
        // other spelling passes.
        value = static_cast<Value>(found - names.begin());
    }

    // Call it after the last lookup, or fields still to be read are reported as unknown.
    void Finish() const {
        for (const auto& field : map)
            if (!known.contains(field.first.Scalar()))
                Fail(field.first, fmt::format("unknown field '{}'", field.first.Scalar()));
    }

private:
    // Const, so that a lookup uses the const operator[], which leaves the map alone when a key is
    // absent.
    const YAML::Node map;
    std::set<std::string> known;
};

void Read(Fields& fields, Partial& partial) {
    fields.Number("ratio", partial.ratio, 0.1, 40);
    fields.Number("gain", partial.gain, 0, 10);
    fields.Number("decay", partial.decay, 0, longest);
}

void Read(Fields& fields, Modulation& fm) {
    fields.Number("ratio", fm.ratio, 0.1, 40);
    fields.Number("depth", fm.depth, 0, 20);
    fields.Number("decay", fm.decay, 0, longest);
}

void Read(Fields& fields, Glide& glide) {
    fields.Number("from", glide.from, -48, 48);
    fields.Number("to", glide.to, -48, 48);
    fields.Number("time", glide.time, shortest, longest);
}

void Read(Fields& fields, Vibrato& vibrato) {
    fields.Number("rate", vibrato.rate, 0, 100);
    fields.Number("depth", vibrato.depth, 0, 12);
}

void Read(Fields& fields, Filter& filter) {
    fields.Choice("type", filter.type, {"none", "low", "band", "high"});
    fields.Number("from", filter.from, 20, 20000);
    fields.Number("to", filter.to, 20, 20000);
    fields.Number("time", filter.time, shortest, longest);
    fields.Number("resonance", filter.resonance, 0.3, 20);
}

// Changes only what the node names, so that a layer can vary its instrument.
void ReadOver(const YAML::Node& node, auto& record) {
    // Only an absent node is skipped. A key written with nothing after it is a null node, which
    // Fields refuses.
    if (!node) return;
    Fields fields(node);
    Read(fields, record);
    fields.Finish();
}

YAML::Node List(const YAML::Node& node) {
    if (!node.IsSequence() || node.size() == 0) Fail(node, "expected a list with at least one entry");
    return node;
}

// Leaves Finish to the caller, because a layer mixes these fields with its own.
void ReadInstrument(Fields& fields, Instrument& instrument) {
    fields.Choice("wave", instrument.wave, {"sine", "triangle", "saw", "square", "noise"});
    fields.Number("attack", instrument.attack, shortest, longest);
    fields.Number("decay", instrument.decay, 0, longest);
    fields.Number("release", instrument.release, shortest, longest);
    ReadOver(fields.Optional("fm"), instrument.fm);
    ReadOver(fields.Optional("glide"), instrument.glide);
    ReadOver(fields.Optional("vibrato"), instrument.vibrato);
    ReadOver(fields.Optional("filter"), instrument.filter);
    if (const YAML::Node partials = fields.Optional("partials")) {
        // A written list replaces the old one as a whole, and each new partial starts from the
        // defaults. Without one, the instrument keeps the partials it had.
        instrument.partials.clear();
        for (const auto& partial : List(partials)) ReadOver(partial, instrument.partials.emplace_back());
    }
}

int ParsePitch(const YAML::Node& line, const std::string& name) {
    // A letter's index is its distance from C in semitones, with blanks standing for the black
    // keys: E is at 4, F at 5 and B at 11.
    constexpr std::string_view octave = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    // The length is tested first, so an empty name, as in "C4++E4", fails before its characters
    // are touched.
    if (name.size() != (sharp ? 3 : 2) || octave.find(name[0]) == octave.npos || name.back() < '0' || name.back() > '8')
        Fail(line, fmt::format("'{}' is not a note such as C4 or F#5", name));
    // C4 gives 12 * 5 + 0 = 60, and F#5 gives 12 * 6 + 5 + 1 = 78.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(octave.find(name[0])) + sharp;
}

// Adds the line's notes from `time` on, and answers the time at which it ends.
double ParseLine(const YAML::Node& line, double time, double step, std::vector<Note>& notes) {
    std::istringstream words(line.Scalar());
    // Notes from this index on are the ones a "-" lengthens. It starts at the end of the list, so
    // a "-" that opens a line does not stretch notes from an earlier pass.
    std::size_t firstSounding = notes.size();
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // A rest moves the index past the last note, so a "-" after it prolongs the silence. With
        // a step of 0.1, "C4+E4 - . G4" gives C4 and E4 at 0 lasting 0.2, G4 at 0.3 lasting 0.1,
        // and an end at 0.4.
        if (word != "-") firstSounding = notes.size();
        if (word != "-" && word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) notes.push_back({ParsePitch(line, name), time, 0});
        }
        // New notes begin with length 0 and get their first step here, in the same way as held
        // ones.
        for (Note& note : std::span(notes).subspan(firstSounding)) note.length += step;
        time += step;
    }
    return time;
}

Layer ReadLayer(const YAML::Node& node, const Instruments& instruments, double soundLength) {
    Fields fields(node);
    Layer layer;
    if (const YAML::Node use = fields.Optional("use")) {
        if (!instruments.contains(use.Scalar())) Fail(use, fmt::format("unknown instrument '{}'", use.Scalar()));
        // A copy, so the fields read over it next vary this layer alone.
        layer.instrument = instruments.at(use.Scalar());
    }
    ReadInstrument(fields, layer.instrument);
    fields.Number("gain", layer.gain, 0, 10);
    fields.Number("pan", layer.pan, -1, 1);

    double time = 0, step = 0.1, repeat = 1;
    fields.Number("at", time, 0, soundLength);
    fields.Number("step", step, shortest, longest);
    fields.Number("repeat", repeat, 1, 1000);
    const YAML::Node line = fields.Required("notes");
    fields.Finish();

    // Each pass starts where the last one ended: four words at a step of 0.25 put the second pass
    // at 1.
    for (int pass = 0; pass < repeat; ++pass) time = ParseLine(line, time, step, layer.notes);
    if (layer.notes.empty()) Fail(line, "'notes' must be a line with at least one note");
    // Notes are added in order of time, so the last one starts latest. Only starts count here; a
    // note may ring past the end.
    if (layer.notes.back().start >= soundLength) Fail(line, "the notes run past the end of the sound");
    return layer;
}

Recipe ReadRecipe(const YAML::Node& name, const YAML::Node& node, const Instruments& instruments) {
    Recipe recipe;
    recipe.name = name.Scalar();
    // Takes an unsigned char because std::isalnum is undefined for negative values.
    const auto fitsFileName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (recipe.name.empty() || !std::all_of(recipe.name.begin(), recipe.name.end(), fitsFileName))
        Fail(name, "a name is made of letters, digits and underscores");

    Fields fields(node);
    // Number alone would accept a missing length and leave it at 0.
    fields.Required("length");
    fields.Number("length", recipe.length, 0.01, longest);
    fields.Choice("music", recipe.music, {"false", "true"});
    fields.Number("loudness", recipe.loudness, -60, -6);
    fields.Number("reverb", recipe.reverb, 0, 2);
    fields.Number("reverbTime", recipe.reverbTime, 0.1, 10);
    // Needs the length read above, which bounds the layer's start and notes.
    for (const auto& layer : List(fields.Required("layers")))
        recipe.layers.push_back(ReadLayer(layer, instruments, recipe.length));
    fields.Finish();
    return recipe;
}

// The named entries of one of a file's sections; a section that is left out has none.
YAML::Node Entries(const YAML::Node& section) {
    // A null node iterates as empty, so callers can loop without a test.
    if (!section) return {};
    if (!section.IsMap()) Fail(section, "expected a map of names");
    return section;
}

void AddInstruments(const YAML::Node& root, Instruments& instruments) {
    // Does not call Finish on the root, as the file's other section is read in the second pass.
    for (const auto& entry : Entries(Fields(root).Optional("instruments"))) {
        const auto [added, isNew] = instruments.try_emplace(entry.first.Scalar());
        // The map spans all files, so a name may be defined only once among them.
        if (!isNew) Fail(entry.first, fmt::format("there is already an instrument '{}'", added->first));
        Fields fields(entry.second);
        ReadInstrument(fields, added->second);
        fields.Finish();
    }
}

const Recipe* Find(std::span<const Recipe> recipes, const YAML::Node& name) {
    // The answer points into the caller's storage, and holds only until that vector grows.
    for (const Recipe& recipe : recipes)
        if (recipe.name == name.Scalar()) return &recipe;
    return nullptr;
}

void AddRecipes(const YAML::Node& root, const Instruments& instruments, std::vector<Recipe>& recipes) {
    Fields sections(root);
    // Asked for only to mark it as known; the first pass has read it.
    sections.Optional("instruments");
    for (const auto& entry : Entries(sections.Optional("sounds"))) {
        if (Find(recipes, entry.first))
            Fail(entry.first, fmt::format("there is already a sound '{}'", entry.first.Scalar()));
        recipes.push_back(ReadRecipe(entry.first, entry.second, instruments));
    }
    sections.Finish();
}

const Recipe& Require(std::span<const Recipe> recipes, const YAML::Node& name) {
    const Recipe* recipe = Find(recipes, name);
    if (!recipe) Fail(name, fmt::format("'{}' has no recipe", name.Scalar()));
    return *recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(std::span<const std::string> paths) {
    Instruments instruments;
    // This pass must end before any sound is read, so that a sound can use an instrument from a
    // later file.
    for (const std::string& path : paths)
        ReadFile(path, [&](const YAML::Node& root) { AddInstruments(root, instruments); });
    std::vector<Recipe> recipes;
    for (const std::string& path : paths)
        ReadFile(path, [&](const YAML::Node& root) { AddRecipes(root, instruments, recipes); });
    return recipes;
}

void CheckBank(const std::string& path, std::span<const Recipe> recipes) {
    // Finish is not called on the bank, so fields not looked at here are allowed. The check runs
    // one way: a recipe that the bank does not mention passes.
    ReadFile(path, [&](const YAML::Node& root) {
        Fields bank(root);
        for (const auto& sound : Entries(bank.Optional("sounds"))) {
            const double length = Require(recipes, sound.first).length;
            // Exact comparison works because both numbers are parsed from text: 0.5 and 0.50 give
            // the same double.
            if (Fields(sound.second).Required("length").as<double>() != length)
                Fail(sound.first, fmt::format("'length' must be {}, as in the sound's recipe", length));
        }
        for (const auto& playlist : Entries(bank.Optional("playlists")))
            for (const auto& track : List(Fields(playlist.second).Required("tracks"))) Require(recipes, track);
    });
}

}  // namespace synth
