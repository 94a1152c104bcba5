#include "common/Jobs.h"
#include "salon/Picture.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace bake::salon {
namespace {

void BakeSalon(const std::filesystem::path& out) {
    const Fonts fonts{.script = {out / "fonts/lobster.otf"}, .rounded = {out / "fonts/Quicksand-Bold.ttf"}};
    std::vector<Job> jobs;
    // The slowest come first, so that all cores finish together.
    for (const Pictures& group :
         {Pictures{EntranceBackdrop(fonts), SalonBackdrop()}, BrickBackdrops(), Logos(fonts), Wallpapers(),
          Stickers(fonts), ToolPictures(), InterfacePictures(), BrushShapes()}) {
        for (const Picture& picture : group) {
            jobs.push_back({picture.name, [picture, &out] {
                                const Canvas canvas = picture.draw();
                                canvas.Save(out / (picture.name + ".png"));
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
    CLI::App app("Draws every picture but the characters");
    std::string data, out;
    app.add_option("--data", data, "The folder of tables, which every bake is given; this one reads none");
    app.add_option("--out", out, "The asset folder, with the fonts already in it")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        bake::salon::BakeSalon(out);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
