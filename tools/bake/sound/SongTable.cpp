/*
 * Reads the table of songs from JSON and writes each song's form out as one flat list of steps.
 * LoadSongs hands the entries to ReadSong, which checks the numbers first, then reads the
 * repeating patterns and appends the bars of the sections in the order of the form. Failed checks
 * and lookups throw, and LoadSongs puts the song's title before the message.
 */
#include "sound/Song.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace bake::sound {
namespace {

using nlohmann::json;

void Require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::invalid_argument(complaint);
}

std::vector<std::string> Words(const json& text) {
    std::istringstream in(text.get<std::string>());
    return {std::istream_iterator<std::string>(in), {}};
}

/// Takes a letter and its sharp or flat off the front of `text`, and gives the semitones above C.
int TakeNoteName(std::string_view& text) {
    // The position of a letter is its distance from C in semitones: D is at 2, F at 5, B at 11.
    // With the accidental, Bb gives 10 and Cb gives -1, so callers must allow for a negative
    // result.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const std::size_t key = kKeyboard.find(text.front());
    Require(key != kKeyboard.npos, fmt::format("\"{}\" does not start with a note", text));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return static_cast<int>(key) + accidental;
}

Chord ReadChord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kKinds = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::string_view kind = name;
    const int root = TakeNoteName(kind);
    Require(kKinds.contains(kind), fmt::format("there is no chord \"{}\"", name));
    return {root, kKinds.at(kind)};
}

Pattern ReadPattern(const json& text, std::string_view sounding, std::size_t stepsPerBar) {
    const Pattern pattern = Words(text);
    // Whole bars keep the repeats in line with the song's bars. An empty pattern would pass the
    // remainder test, but playing takes a remainder by the pattern's size, so it is refused
    // separately.
    Require(!pattern.empty() && pattern.size() % stepsPerBar == 0, text.dump() + " does not fill whole bars");
    // The length is checked because `find` would also accept a run such as "x1" in "x1234".
    for (const std::string& word : pattern)
        Require(word == "." || word == "-" || (word.size() == 1 && sounding.find(word) != sounding.npos),
                fmt::format("\"{}\" means nothing in {}", word, text.dump()));
    return pattern;
}

void AppendBar(Song& song, const json& bar, const Instrument& lead) {
    const auto chords = Words(bar.at(0)), melody = Words(bar.at(1));
    Require(!chords.empty() && melody.size() == song.stepsPerBar,
            fmt::format("the bar {} needs a chord and {} steps", bar.dump(), song.stepsPerBar));
    for (std::size_t step = 0; step < melody.size(); ++step) {
        // With 8 steps, 2 chords change at step 4, and 3 chords get 3, 3 and 2 steps, as step * 3
        // / 8 rounds down.
        song.steps.push_back({ReadChord(chords[step * chords.size() / melody.size()]), &lead});
        song.melody.push_back(melody[step]);
    }
}

Song ReadSong(const json& entry) {
    const int beats = entry.at("beats");
    Song song{.clip = entry.at("clip"),
              .tempo = entry.at("tempo"),
              .swing = entry.at("swing"),
              .stepsPerBar = 2u * beats};
    // This comes before the patterns are read, because they take a remainder by stepsPerBar, which
    // must not be 0.
    Require(song.tempo > 0 && beats > 0, "tempo and beats must be above 0");
    // A swing of 1 would put an off-beat onto the step after it.
    Require(song.swing >= 0 && song.swing < 1, "swing must be from 0 to below 1");

    song.backingInstrument = &InstrumentNamed(entry.at("backing").at("instrument").get<std::string>());
    song.backing = ReadPattern(entry.at("backing").at("pattern"), "x1234", song.stepsPerBar);
    song.bass = ReadPattern(entry.at("bass"), "15>", song.stepsPerBar);
    for (const auto& [name, pattern] : entry.at("drums").items())
        song.drums.emplace_back(DrumNamed(name), ReadPattern(pattern, "xo", song.stepsPerBar));
    for (const json& part : entry.at("form"))
        for (const json& bar : entry.at("sections").at(part.at(0).get<std::string>()))
            AppendBar(song, bar, InstrumentNamed(part.at(1).get<std::string>()));
    Require(!song.steps.empty(), "it has no bars");
    return song;
}

} // namespace

int PitchOf(std::string_view note) {
    std::string_view octave = note;
    const int semitones = TakeNoteName(octave);
    Require(octave.size() == 1 && octave >= "1" && octave <= "7",
            fmt::format("there is no note \"{}\"", note));
    // C4 is 12 * (4 + 1) + 0 = 60, and Bb4 is 60 + 10 = 70.
    return 12 * (octave.front() - '0' + 1) + semitones;
}

std::vector<Song> LoadSongs(const std::filesystem::path& table) {
    std::ifstream in(table);
    Require(in.is_open(), "cannot read " + table.string());
    const json root = json::parse(in);
    std::vector<Song> songs;
    for (const json& entry : root.at("songs")) {
        // The title is read outside the try block, since the handler needs it.
        const std::string title = entry.at("title");
        try {
            songs.push_back(ReadSong(entry));
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("{}: {}", title, error.what()));
        }
    }
    return songs;
}

} // namespace bake::sound
