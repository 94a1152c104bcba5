/*
 * Bakes the cast: reads the character table, renders and exports a portrait for each chosen
 * character in parallel, and then writes the files that depend on all of them. `Bake` runs these
 * steps in order, and an exception from any of them reaches `main`, which prints it and returns 1.
 */
#include "cast/CharacterTable.h"
#include "cast/ContactSheets.h"
#include "cast/Export.h"
#include "common/Jobs.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace bake::cast {
namespace {

// An empty `sheets` means no contact sheets, and an empty `only` means the whole cast.
struct Options {
    std::filesystem::path data;
    std::filesystem::path out;
    std::filesystem::path sheets;
    std::vector<std::string> only;
};

std::vector<Character> ChooseCast(const Options& options) {
    const std::filesystem::path path = options.data / "characters.json";
    std::ifstream table(path);
    if (!table)
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::vector<Character> cast = ReadCharacterTable(table);
    // Checked before anything is erased, so a misspelt type stops the bake instead of quietly
    // drawing fewer characters.
    for (const std::string& type : options.only)
        if (std::ranges::find(cast, type, &Character::type) == cast.end())
            throw std::runtime_error(fmt::format("{} is not in {}", type, path.string()));
    if (!options.only.empty())
        std::erase_if(cast, [&](const Character& character) {
            return std::ranges::count(options.only, character.type) == 0;
        });
    return cast;
}

void SaveIndex(const std::vector<nlohmann::ordered_json>& entries, const std::filesystem::path& path) {
    std::ofstream file(path);
    // `std::endl` flushes, so the check below also sees errors that appear only when the data is
    // written out.
    file << nlohmann::ordered_json{{"characters", entries}} << std::endl;
    if (!file)
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

void Bake(const Options& options) {
    const std::vector<Character> cast = ChooseCast(options);
    std::optional<ContactSheets> sheets;
    if (!options.sheets.empty())
        sheets.emplace(int(cast.size()));

    // Sized in advance so that each job fills its own slot without a lock, and the index keeps the
    // table's order whichever job ends first.
    std::vector<nlohmann::ordered_json> entries(cast.size());
    std::vector<Job> jobs;
    // `i` is captured by value because it changes before the jobs run; the references hold because
    // `RunJobs` waits for its threads.
    for (std::size_t i = 0; i < cast.size(); ++i)
        jobs.push_back({cast[i].type, [&, i] {
                            const Portrait portrait = RenderPortrait(cast[i]);
                            entries[i] = Export(cast[i], portrait, options.out);
                            if (sheets)
                                sheets->Add(int(i), portrait);
                        }});
    RunJobs("Cast", jobs);

    SavePng(Picture(4, 4), options.out / "EmptyTex.png");
    // A partial cast would overwrite the index with too few entries. A failed job throws before
    // this point, which leaves the old index in place.
    if (options.only.empty())
        SaveIndex(entries, options.out / "characters" / "cast.json");
    if (sheets)
        sheets->Save(options.sheets);
}

} // namespace
} // namespace bake::cast

int main(int argc, char** argv) {
    bake::cast::Options options;
    CLI::App app("Draws the salon's customers from characters.json");
    app.add_option("--data", options.data, "The folder of tables")->required();
    app.add_option("--out", options.out, "The asset folder")->required();
    app.add_option("--sheets", options.sheets,
                   "Also writes contact sheets, with and without hair, to this folder");
    app.add_option("--only", options.only, "Draws only these types, and leaves cast.json as it is")
        ->delimiter(',');
    // Returns from `main` here on a bad command line or after printing help.
    CLI11_PARSE(app, argc, argv);
    try {
        bake::cast::Bake(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-cast: {}\n", error.what());
        return 1;
    }
}
