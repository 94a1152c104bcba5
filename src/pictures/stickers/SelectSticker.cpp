/*
 * Creates stickers from the numbered list, remembers them for removal, and keeps the coin counter
 * in step with the stored balance. Picking a number copies that entry's sprite onto a new object,
 * which is named after the number and tagged with the side being edited. The balance is read again
 * each frame while the list is shown.
 */
#include "pictures/stickers/SelectSticker.h"

#include "accounts/StoredKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "haircut/CutHair.h"
#include "platform/settings/StoredSettings.h"
#include "shell/pages.h"

using namespace engine;

namespace {

/// In world units.
const Vec3 kAboveButton{0, 0.5f, 0};

} // namespace

void SelectSticker::OnStart() {
    if (!instance)
        instance = this;
    ShowCoins();
}

// Missions and logging in change the balance too.
void SelectSticker::OnFrame() {
    if (StickerScroll->IsActive())
        ShowCoins();
}

void SelectSticker::ShowCoins() {
    Coins = platform::Get<platform::StoredSettings>().GetInt(accounts::key::kCoin);
    white::pages->CutHair->CoinsCount->text = std::to_string(Coins);
}

void SelectSticker::SelectTatto(int ImageNumber) {
    ShowCoins();
    CutHair& haircut = *white::pages->CutHair;
    // `at` throws for a number outside the list, and both lookups come before `Instantiate`, so a
    // bad number leaves no half-made sticker behind.
    const Sprite& sprite = StickerImages.at(ImageNumber)->sprite;
    const Vec3 position = StickerButton.at(ImageNumber)->GetTransform().Position() + kAboveButton;

    SceneObject& sticker = Instantiate(StickerHolder, StickerHolderParent);
    sticker.name = std::to_string(ImageNumber);
    sticker.tag = ToString(haircut.EditorSide);
    sticker.Get<Image>()->sprite = sprite;
    sticker.GetTransform().SetPosition(position);
    AllTattoo = AddObjectToArray(std::move(AllTattoo), sticker);
    haircut.UpdateCoins();
}

void SelectSticker::DeleteSticker() {
    // The member list is emptied before the first object is destroyed. Handles that are already
    // empty are skipped.
    for (SceneObject* sticker : std::exchange(AllTattoo, {}))
        if (sticker)
            sticker->Destroy();
}

SelectSticker::Objects SelectSticker::AddObjectToArray(Objects array, SceneObject& obj) {
    array.emplace_back(obj);
    return array;
}
