/*
 * Builds one card of the community lists and connects it to its DesignItem. AddDesignCard creates
 * the item first and passes it to the helpers, which store the parts they make in its fields and
 * subscribe its methods to the buttons. A column holds the owner, the picture and the facts, and
 * the actions have a strip of their own below it. The question before deleting is added last, so
 * that it lies over the facts and the actions. These bands line up through shared height
 * constants, so a change to one of them moves several parts.
 */
#include "scenes/community/CommunityParts.h"

#include "community/DesignItem.h"
#include "engine/assets/Assets.h"
#include "platform/config/Config.h"
#include "shell/Scalers.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kPadding = 12;
// 456 - 2 * 12 = 432, so a picture twice as wide as high takes 216 units of height and a square
// one 432. The 216 between them is what kBaseHeight is worked out from.
constexpr float kPictureWidth = kCommunityWidth - 2 * kPadding;
/// The card's two heights differ by what a square picture has over one that is twice as wide as high.
constexpr float kBaseHeight =
    kPictureWidth / 2 / (DesignItem::FourSidesMultiplier - DesignItem::kBeforeAfterMultiplier);
constexpr float kOwnerHeight = 68;
constexpr float kFactsHeight = 43;
constexpr float kActionSize = 48;
constexpr float kAvatarSize = 52;

Text& AddLine(SceneObject& parent, std::string name, const TextStyle& style, Vec2 alignment = anchor::kLeft) {
    Text& line = AddLabel(parent, std::move(name), "", style);
    line.alignment = alignment;
    // Overrides the shrinking from AddLabel: a long name is cut and keeps its text size.
    line.overflow = Text::Overflow::Ellipsis;
    return line;
}

/// A small symbol and a line of text after it; the two are shown and hidden with the text's parent.
Text& AddFact(SceneObject& parent, std::string name, std::string symbol) {
    SceneObject& fact = parent.CreateRect(name + "Holder");
    AddIcon(fact, std::move(symbol), 18, kMutedInk).GetRect().Place(anchor::kLeft, {}, Vec2{18});
    Text& line = AddLine(fact, std::move(name), kCaption);
    // Leaves 18 for the symbol and 4 of space after it.
    line.GetRect().Fill({.left = 22});
    return line;
}

void AddAvatar(SceneObject& header, DesignItem& card) {
    ProceduralImage& standIn = AddPanel(header, "Avatar", kWhite, ProceduralImage::kRound);
    standIn.sprite = Assets::GetTexture("ui/avatar.png");
    standIn.GetRect().Place(anchor::kTopLeft, {}, Vec2{kAvatarSize});
    standIn.Owner().Add<ProfileButton>();

    card.ProfileImageHolder = standIn.Owner().CreateRect("ProfileImageHolder");
    card.ProfileImage = AddPanel(*card.ProfileImageHolder, "ProfileImage", kWhite, ProceduralImage::kRound);
    card.ProfileImageAspectRatio = card.ProfileImage->Owner().Add<AspectRatioFitter>();
    ProceduralImage& rim = AddPanel(standIn.Owner(), "ProfileRim", kSand, ProceduralImage::kRound);
    rim.borderWidth = 3;
    // Negative insets let the rim stand out by 2 on each side: 56 across for an avatar of 52.
    rim.GetRect().Fill(Insets::All(-2));
    card.ProfileImageHolderSpacing = rim.Owner();
}

void AddOwner(SceneObject& column, DesignItem& card) {
    SceneObject& header = column.CreateRect("Owner");
    header.GetRect().sizeDelta.y = kOwnerHeight;
    AddAvatar(header, card);

    SceneObject& names = header.CreateRect("Names");
    // Ends level with the avatar, 68 - 52 = 16 above the bottom of the header. The name's 28 and
    // the location's 20 fit in the 52 that remain.
    names.GetRect().Fill({.left = kAvatarSize + kPadding, .bottom = kOwnerHeight - kAvatarSize});
    names.Add<VerticalLayout>().alignment = anchor::kLeft;
    card.ProfileName = AddLine(names, "ProfileName", kHeading);
    card.ProfileName->GetRect().sizeDelta.y = 28;
    card.Location = AddFact(names, "Location", "place");
    card.LocationHolder = card.Location->Owner().Parent();
    card.LocationHolder->GetRect().sizeDelta.y = 20;
}

void AddDesignPicture(SceneObject& column, DesignItem& card) {
    SceneObject& well = AddPanel(column, "Well", kSand).Owner();
    auto& element = well.Add<LayoutElement>();
    // With no height of its own and the one flexible share in the column, the well takes what the
    // owner and the facts leave. The 216 units between the card's two heights therefore go to the
    // picture.
    element.preferredHeight = 0;
    element.flexibleHeight = 1;
    AddIcon(well, "content_cut", 56, kMutedInk.WithAlpha(0.3f));

    card.DesignImage = AddPanel(well, "HairDesign", kWhite);
    card.image = card.DesignImage->Owner();
    card.DesignImageAspectRatio = card.image->Add<AspectRatioFitter>();
}

void AddFacts(SceneObject& column, DesignItem& card) {
    SceneObject& facts = column.CreateRect("Facts");
    facts.GetRect().sizeDelta.y = kFactsHeight;
    card.TimeTaken = AddFact(facts, "TimeTaken", "timer");
    card.TimeTakenObjs = {card.TimeTaken->Owner().Parent()};
    card.TimeTakenObjs.front()->GetRect().Place(anchor::kLeft, {kTiny, 0}, {140, kFactsHeight});
    card.countdownText = AddLine(facts, "Countdown", kCaption.In(kAlert), anchor::kRight);
    // The time taken ends at 4 + 140 = 144, so starting at 150 leaves 6 between the two.
    card.countdownText->GetRect().Fill({.left = 150, .right = kTiny});
}

void AddLikeButton(SceneObject& row, DesignItem& card) {
    Button& like = AddBareButton(row, "Like");
    like.GetRect().sizeDelta.x = 136;
    like.onClick.Subscribe(card, &DesignItem::ClickedLike);
    SceneObject& plate = AddPanel(FaceOf(like), "Plate", kInk, ProceduralImage::kRound).Owner();
    card.LikeCount = AddLabel(plate, "LikeCount", "", kHeading.Sized(18).In(kWhite));
    // The thumb ends at 16 + 24 = 40, which leaves 4 before the count.
    card.LikeCount->GetRect().Fill({.left = 44, .bottom = 12, .right = kPadding, .top = 12});
    card.LikeCount->overflow = Text::Overflow::Shrink;
    card.ThumbsUp = AddIcon(plate, "thumb_up", 24, kWhite);
    card.ThumbsUp->GetRect().Place(anchor::kLeft, {kMedium, 0}, Vec2{24});
    card.ThumbsUpLikedColor = kGold;
}

void AddActions(SceneObject& body, DesignItem& card) {
    SceneObject& row = AddRow(body, "Actions", kActionSize).Owner();
    row.GetRect().AlongBottom(kActionSize, kMedium, kPadding);
    AddLikeButton(row, card);
    // Takes the spare width and so pushes the buttons after it to the right. There is little to
    // spare: counting one of the two lock buttons, 136 + 108 + 3 * 48 and five spacings of 8 make
    // 428 of the 432 units.
    ShareWidth(row.CreateRect("Gap"));

    Button& extend = AddButton(row, "Extend", "+7 days", kCoinButton, "movie");
    extend.GetRect().sizeDelta.x = 108;
    CaptionOf(extend).fontSize = 15;
    extend.onClick.Subscribe(card, &DesignItem::ShowAdforImageTimeExtension);
    card.WatchVideoBtn = extend.Owner();

    const auto add = [&](const char* name, const char* symbol, const ButtonStyle& style,
                         void (DesignItem::*action)()) -> SceneObject& {
        Button& button = AddIconButton(row, name, symbol, style, kActionSize);
        button.onClick.Subscribe(card, action);
        return button.Owner();
    };
    // Lock and unlock are two buttons, kept in separate fields, so that each can be shown or
    // hidden by itself.
    card.LockOn = add("Lock", "lock_open", kQuietButton, &DesignItem::LockImage);
    card.LockOff = add("Unlock", "lock", {kInk, kGold}, &DesignItem::UnlockLockImage);
    card.DeleteButton = add("Delete", "delete", kQuietButton, &DesignItem::Delete);
    add("Share", "share", kSecondaryButton, &DesignItem::Share).Add<ShareIconSource>().Source =
        "https://fonts.google.com/icons";
}

/// Takes the place of the facts and the actions, so that the design in question stays in sight.
void AddDeleteQuestion(SceneObject& body, DesignItem& card) {
    ProceduralImage& cover = AddPanel(body, "DeleteQuestion", kCream, kCardRadius);
    // 43 + 48 + 16 = 107 units, exactly the height from the card's bottom to the top of the facts,
    // as the column ends 64 above the bottom.
    cover.GetRect().AlongBottom(kFactsHeight + kActionSize + kMedium);
    // Keeps the buttons underneath from being pressed while the question is up.
    cover.takesPointer = true;
    card.DeleteContents = cover.Owner();
    AddLabel(cover.Owner(), "Title", "Delete this design for good?", kHeading.Sized(19))
        .GetRect()
        .AlongTop(kFactsHeight);

    SceneObject& answers = AddRow(cover.Owner(), "Answers", kActionSize, kPadding).Owner();
    answers.GetRect().AlongBottom(kActionSize, kMedium, kPadding);
    Button& confirm = AddButton(answers, "ConfirmDelete", "Delete", kPrimaryButton, "delete");
    confirm.onClick.Subscribe(card, &DesignItem::ConfirmDelete);
    // Both answers have the same share: (432 - 12) / 2 = 210 units each.
    ShareWidth(confirm.Owner());
    // On the side where the delete button was, so that a double tap does no harm.
    Button& keep = AddButton(answers, "CancelDelete", "Keep it", kQuietButton);
    keep.onClick.Subscribe(card, &DesignItem::CancelDelete);
    ShareWidth(keep.Owner());
}

} // namespace

SceneObject& AddDesignCard(SceneObject& parent, Button& libraryTab) {
    SceneObject& object = parent.CreateRect("DesignCard");
    // The card starts at the lower of its two heights. The scaler below gets the same base height,
    // so that both heights derive from one number.
    object.GetRect().Place(anchor::kTop, {},
                           {kCommunityWidth, kBaseHeight * DesignItem::kBeforeAfterMultiplier});
    auto& card = object.Add<DesignItem>();
    card.layoutRect = object.GetRect();
    card.MyLibraryButton = libraryTab;
    card.RewardedID = platform::Get<platform::Config>().rewardedAdUnit;
    card.RectHeightScaler = object.Add<RectHeightScaler>();
    card.RectHeightScaler->rect = object.GetRect();
    card.RectHeightScaler->baseRectHeight = kBaseHeight;

    SceneObject& body = AddCard(object, "Body");
    SceneObject& column = body.CreateRect("TopAndMiddle");
    column.Add<VerticalLayout>();
    // The bottom inset of 16 + 48 = 64 keeps the column clear of the actions, which are placed by
    // themselves.
    card.TopAndMiddleLayoutRect =
        column.GetRect().Fill({kPadding, kMedium + kActionSize, kPadding, kPadding});
    AddOwner(column, card);
    AddDesignPicture(column, card);
    AddFacts(column, card);
    AddActions(body, card);
    AddDeleteQuestion(body, card);
    return object;
}

} // namespace scenes
