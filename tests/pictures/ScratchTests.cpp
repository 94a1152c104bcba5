/*
 * Plays one haircut through the pictures, saving, the gallery and the share sheet, and stores a
 * frame at each stop. It ends by printing the state of the sheet's preview image, and has no
 * expectations of its own.
 */
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "support/game/Photographer.h"
#include <gtest/gtest.h>

TEST(Scratch, Look) {
    support::Photographer game;
    game.Seat(CharacterType::BlackFemale);
    game.Take("Scissors", 2);
    game.Stroke({0.1f, 0.45f}, {0.9f, 0.45f});
    // The picture button belongs to the main bar, so the tools are closed first if they are still
    // up.
    if (game.IsShown("BottomBarTools"))
        game.Tap("CloseTools");
    game.Tap("BottomBarMain/Picture");
    game.Wait(1.2f);
    game.SaveFrame("look-studio");
    game.WaitUntilShown("ResultPage");
    game.Wait(1);
    game.SaveFrame("look-result");
    game.Tap("ResultPage/FourSides");
    game.Tap("ResultPage/Save");
    game.Wait(1);
    game.SaveFrame("look-saved");
    game.Tap("ResultPage/BackToCutHairButtonHolder/Back");
    game.Leave();
    game.OpenGallery();
    game.Wait(0.5f);
    game.SaveFrame("look-gallery");
    game.Tap(game.Find("Buttons/Share"));
    game.WaitUntil([&] { return game.Find("ShareSheet/Preview").Get<engine::Image>()->IsEnabled(); });
    game.Step();
    game.SaveFrame("look-share");
    auto& img = *game.Find("ShareSheet/Preview").Get<engine::Image>();
    std::printf("img enabled %d tex %d color a %f\n", img.IsEnabled(), img.sprite.texture != nullptr,
                img.color.a);
    // Climbs from the image to the root, so that an inactive or zero-sized ancestor can be
    // spotted. A size of -1 marks an object without a rectangle.
    for (auto* o = &img.Owner(); o; o = o->Parent())
        std::printf("  %s %f %f active %d\n", o->name.c_str(), o->FindRect() ? o->FindRect()->Size().x : -1.f,
                    o->FindRect() ? o->FindRect()->Size().y : -1.f, o->IsActiveSelf());
}
