/*
 * Checks the way from the main menu through the choice of a character to the page that follows it.
 * The tests start their own game, tap or choose as a player would, and then look at the tiles, the
 * loading page or the permission requests. Flags are set by hand before the choice, so that the
 * choice itself has to act on them.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "foundation/LegacySystemToggleManager.h"
#include "haircut/selection/CharacterItem.h"
#include "platform/permissions/ScriptedPermissions.h"
#include "platform/settings/StoredSettings.h"
#include "support/game/Barber.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using support::Barber;

namespace {

TEST(Selection, OffersEveryCharacterOnOnePanelThatGoesWithThePage) {
    for (const bool legacy : {false, true}) {
        SCOPED_TRACE(legacy);
        Barber game;
        // Set once the game exists but before the page opens, so that the panel is made under this
        // setting.
        Trimvale::LegacySystemToggleManager::instance().IsLegacy_ = legacy;
        game.Tap("MainMenuPage/Play");
        game.WaitForScreen(ScreenType::ChooseCharacter);
        const SceneObject& parent = game.Find("SelectionPage/PanelParent");
        ASSERT_EQ(parent.ChildCount(), 1u);

        // A set drops duplicates, so its size matches the character count only if the tiles offer
        // that many different characters.
        std::set<CharacterType> offered;
        for (const SceneObject* tile : game.Find("CharactersHolder/Content").Children()) {
            const CharacterItem& item = *tile->Get<CharacterItem>();
            offered.insert(item.CharacterType);
            EXPECT_FALSE(item.Image->sprite.texture->IsEmpty()) << tile->name;
        }
        EXPECT_EQ(std::ssize(offered), kCharacterCount);
        game.SaveFrame("selection");

        game.Tap("SelectionPage/Back");
        // The panel may take one more frame to go after the tap.
        game.Step();
        EXPECT_EQ(parent.ChildCount(), 0u);
    }
}

TEST(Selection, TheLastTileCanBeReachedAndItsCustomerWaitsOnTheLoadingPage) {
    Barber game;
    // Switched on beforehand to show that choosing a drawn customer clears it.
    game.Haircut().SelfieMode = true;
    const CharacterType last = game.Haircut().CharacterInfos.back()->CharacterType;
    game.Choose(last);
    EXPECT_FALSE(game.Haircut().SelfieMode);
    EXPECT_EQ(platform::Get<platform::StoredSettings>().GetInt("CreateOneDesign"), 1);

    game.WaitForScreen(ScreenType::LoadingCharacterForCut);
    game.Wait(3);
    EXPECT_EQ(game.Find("Mirror/Portrait").Get<Image>()->sprite.texture,
              Assets::GetTexture("characters/" + std::string{ToString(last)} + "/thumbnail.png"));
    // Accepts a ring between 0.30 and 0.80 full, which means that loading is under way but not
    // finished.
    EXPECT_NEAR(game.Find("Mirror/Ring").Get<Image>()->fillAmount, 0.55f, 0.25f);
    game.SaveFrame("character-loading");
}

TEST(Selection, TheSelfieAsksForWhatIsNotGrantedAndStartsAnyway) {
    Barber game;
    auto& permissions = dynamic_cast<platform::ScriptedPermissions&>(platform::Get<platform::Permissions>());
    permissions.Deny(platform::kCameraPermission);
    permissions.Deny(platform::kWriteStoragePermission);
    // Forgets requests made during startup, because the match below wants exactly these two, in
    // this order.
    permissions.requested.clear();
    game.Choose(CharacterType::Selfie);

    EXPECT_THAT(permissions.requested,
                testing::ElementsAre(platform::kCameraPermission, platform::kWriteStoragePermission));
    EXPECT_TRUE(game.ShowsText("No camera detected. Please grant permissions."));
    EXPECT_EQ(game.CurrentScreen(), ScreenType::CutHair);
    EXPECT_EQ(game.Haircut().CutHairMode, CutHairMode::TakeSelfie);
}

} // namespace
