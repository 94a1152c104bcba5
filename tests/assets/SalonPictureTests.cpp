/*
 * Checks the baked salon pictures by their pixels: cut-outs fade out before their edges,
 * backgrounds are opaque and of middling brightness, and brush shapes have the right edges and
 * gaps. Png loads a picture through cairo and answers questions about single pixels, the border or
 * a coarse grid. The tests go through the names of the pictures and compare those answers with
 * limits.
 */
#include "assets/BakedFile.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Copies share one cairo surface, which is destroyed with the last of them.
class Png {
public:
    explicit Png(const std::string& name)
        : surface(cairo_image_surface_create_from_png(BakedFile(name + ".png").c_str()),
                  cairo_surface_destroy) {
        // Cairo reports a missing or broken file through the surface's status, not by a null
        // pointer.
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot read " + name);
    }

    int Width() const { return cairo_image_surface_get_width(surface.get()); }
    int Height() const { return cairo_image_surface_get_height(surface.get()); }
    int Alpha(int x, int y) const { return Pixel(x, y) >> 24; }
    // The weights add up to 1, so the result runs from 0 to 1; pure green gives 0.59. Cairo's
    // colours are premultiplied, so a translucent pixel reads darker than its colour.
    double Brightness(int x, int y) const {
        const std::uint32_t pixel = Pixel(x, y);
        return (0.3 * (pixel >> 16 & 0xFF) + 0.59 * (pixel >> 8 & 0xFF) + 0.11 * (pixel & 0xFF)) / 255;
    }

    // Corners are looked at twice, which does not change a maximum.
    int StrongestAlphaOnBorder() const {
        int alpha = 0;
        for (int x = 0; x < Width(); ++x)
            alpha = std::max({alpha, Alpha(x, 0), Alpha(x, Height() - 1)});
        for (int y = 0; y < Height(); ++y)
            alpha = std::max({alpha, Alpha(0, y), Alpha(Width() - 1, y)});
        return alpha;
    }

    /// Every fourth pixel of every fourth row.
    template <class Visit>
    void Sample(Visit visit) const {
        for (int y = 0; y < Height(); y += 4)
            for (int x = 0; x < Width(); x += 4)
                visit(x, y);
    }

private:
    // Expects 32-bit pixels in rows without padding, and does not check x and y against the size.
    std::uint32_t Pixel(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(surface.get()))[y * Width() + x];
    }

    std::shared_ptr<cairo_surface_t> surface;
};

// A strong alpha on the border would mean that the shape runs on past the picture. Up to 15 of 255
// is let through as a faint soft edge.
TEST(SalonPictures, CutOutsAreNotClippedByTheirEdges) {
    std::vector<std::string> names = {"logo/title", "ui/coin", "ui/bin", "ui/trophy", "ui/star", "ui/gift"};
    for (const std::string tool :
         {"Scissors", "Clippers", "Trimmer", "Fade", "Razor", "Brush", "Wallpaper", "Comb", "Sticker"})
        names.push_back("tools/" + tool);
    for (int sticker = 0; sticker < 16; ++sticker)
        names.push_back("stickers/" + std::to_string(sticker));
    for (const std::string& name : names)
        EXPECT_LT(Png(name).StrongestAlphaOnBorder(), 16) << name;
}

TEST(SalonPictures, WhatIsBehindTheHeadIsOpaqueAndAMiddleTone) {
    std::vector<std::string> names = {"backdrops/Salon"};
    for (int wallpaper = 0; wallpaper < 8; ++wallpaper)
        names.push_back("wallpapers/" + std::to_string(wallpaper));
    for (const std::string& name : names) {
        const Png picture(name);
        int holes = 0, behindHead = 0, middleTones = 0;
        picture.Sample([&](int x, int y) {
            holes += picture.Alpha(x, y) < 255;
            const double u = 1.0 * x / picture.Width(), v = 1.0 * y / picture.Height();
            // The middle half of the width, from 20% to 65% of the height.
            if (u > 0.25 && u < 0.75 && v > 0.2 && v < 0.65) {
                ++behindHead;
                middleTones += picture.Brightness(x, y) > 0.4 && picture.Brightness(x, y) < 0.9;
            }
        });
        EXPECT_EQ(holes, 0) << name;
        // A few dark or bright details are fine, as long as more than 90% of the samples lie
        // between the limits.
        EXPECT_GT(middleTones, 0.9 * behindHead) << name;
    }
}

// Reads one row through the middle of each brush, in all three sizes.
TEST(BrushShapes, BladesAreSolidTheFadeIsSoftAndTheCombHasTeeth) {
    const struct {
        std::string name;
        // How many separate solid stretches the row crosses: 5 for the comb's teeth, 1 for the
        // others.
        int runs;
        bool soft;
    } shapes[] = {{"scissors", 1, false}, {"clippers", 1, false}, {"razor", 1, false},
                  {"fade", 1, true},      {"spray", 1, true},     {"comb", 5, false}};
    for (const auto& shape : shapes) {
        for (const char* size : {"-small", "-medium", "-large"}) {
            SCOPED_TRACE(shape.name + size);
            const Png brush("brushes/" + shape.name + size);
            // Half the width serves as the row as well, so a brush must be higher than that.
            const int width = brush.Width(), middle = width / 2;
            int runs = 0, partial = 0;
            for (int x = 0; x < width; ++x) {
                const int alpha = brush.Alpha(x, middle);
                // Counts a run at its left end, where alpha rises to 128 or more. Column 0 has no
                // left neighbour and is tested first.
                runs += alpha >= 128 && (x == 0 || brush.Alpha(x - 1, middle) < 128);
                partial += alpha > 8 && alpha < 247;
            }
            EXPECT_EQ(runs, shape.runs);
            // Soft means that over 40% of the row is neither nearly clear nor nearly solid: at
            // least 41 pixels of 100.
            EXPECT_EQ(partial > 0.4 * width, shape.soft);
            if (!shape.soft) {
                EXPECT_EQ(brush.Alpha(middle, middle), 255) << "it would leave a ghost of the hair";
            }
        }
    }
}

} // namespace
