/*
 * Queues one job per song and per tool loop, each rendering its signal and saving it as a WAV
 * under the output folder, then runs them together.
 */
#include "common/Jobs.h"
#include "common/Program.h"
#include "sound/Song.h"
#include "sound/ToolSounds.h"

namespace bake::sound {
namespace {

void BakeSound(const Folders& folders) {
    const std::vector<Song> songs = LoadSongs(folders.data / "songs.json");
    std::vector<Job> jobs;
    for (const Song& song : songs)
        jobs.push_back({song.clip, [&] { SaveWav(folders.out / song.clip, Perform(song)); }});
    for (const ToolSound& tool : ToolSounds()) {
        const std::string clip = "sounds/" + std::string(tool.name) + ".wav";
        // The path is copied because it dies with each pass, before the job runs; the tool is an
        // element that outlives the loop.
        jobs.push_back({clip, [&, clip] {
                            Signal mono[] = {tool.makeLoop()};
                            SetLevel(mono, tool.decibels);
                            SaveWav(folders.out / clip, mono);
                        }});
    }
    // Jobs refer to songs and folders, so they must finish before this function returns.
    RunJobs("Sound", jobs);
}

} // namespace
} // namespace bake::sound

int main(int argc, char** argv) {
    return bake::RunProgram(argc, argv, "Synthesises the songs and the tools' sounds",
                            bake::sound::BakeSound);
}
