/*
 * Turns the groups of pictures into a list of jobs and runs them; a job draws one picture and
 * saves it as a PNG under its name. The two fonts are looked up in the output folder, so they have
 * to be there beforehand.
 */
#include "common/Jobs.h"
#include "common/Program.h"
#include "salon/Picture.h"

namespace bake::salon {
namespace {

void BakeSalon(const Folders& folders) {
    const std::filesystem::path& out = folders.out;
    const Fonts fonts{.script = {out / "fonts/lobster.otf"}, .rounded = {out / "fonts/Quicksand-Bold.ttf"}};
    std::vector<Job> jobs;
    // The slowest come first, so that all cores finish together.
    for (const Pictures& group :
         {Pictures{EntranceBackdrop(fonts), SalonBackdrop()}, BrickBackdrops(), Logos(fonts), Wallpapers(),
          Stickers(fonts), ToolPictures(), InterfacePictures(), BrushShapes()}) {
        for (const Picture& picture : group) {
            // The picture is copied because the groups are temporaries that are gone when the loop
            // ends, before the jobs are run.
            jobs.push_back({picture.name, [picture, &out] {
                                const Canvas canvas = picture.draw();
                                canvas.Save(out / (picture.name + ".png"));
                                // Zero means that the picture has no small copy.
                                if (const int size = picture.swatchSize)
                                    canvas.Resized(size, size).Save(out / (picture.name + "-small.png"));
                            }});
        }
    }
    RunJobs("Salon", jobs);
}

} // namespace
} // namespace bake::salon

int main(int argc, char** argv) {
    return bake::RunProgram(argc, argv, "Draws every picture but the characters", bake::salon::BakeSalon);
}
