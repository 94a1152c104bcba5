/*
 * Builds the daily missions board over the main menu: a header with the coin count, five mission
 * rows and a timer line. Each row has an open mark, a done mark and a claim button, and a click on
 * the button runs the DailyMission method passed in for that row. The builder stores the rows'
 * changing parts in DailyMission, which is the state the two share. The board starts hidden, and
 * the menu's missions button calls OpenDailyTaskPanal. The menu's own coin label is served
 * separately by a CoinCounter.
 */
#include "scenes/MainScene.h"

#include "engagement/CoinCounter.h"
#include "engagement/DailyMission.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kBoardWidth = 456;
constexpr float kRowHeight = 72;
constexpr float kMarkSize = 46;
constexpr Vec2 kClaimSize{138, 48};

// The wording of one row. The name becomes the row's object name, and the action is the claim
// button's caption, left empty for the two rows that need no advert.
struct MissionText {
    const char* name;
    const char* symbol;
    const char* title;
    const char* hint;
    const char* action;
};

// Refers to objects that the scene tree owns, so a MissionRow can be dropped once its parts are
// stored. All three members have the same type: swapping them in an initializer would compile and
// mix up the marks.
struct MissionRow {
    SceneObject& doneMark;
    SceneObject& openMark;
    SceneObject& button;
};

// Open and done marks get the same place and size, so one covers the other exactly.
SceneObject& AddMark(SceneObject& row, std::string name, std::string symbol, const ButtonStyle& style) {
    SceneObject& mark = AddPanel(row, std::move(name), style.fill, ProceduralImage::kRound).Owner();
    mark.GetRect().Place(anchor::kLeft, {12, 0}, Vec2{kMarkSize});
    AddIcon(mark, std::move(symbol), 26, style.content);
    return mark;
}

void AddRowText(SceneObject& row, std::string name, std::string text, const TextStyle& style, float y) {
    Text& label = AddLabel(row, std::move(name), std::move(text), style);
    // The mark covers 12 to 58, so the text starts at 68 and ends at 258. The claim button begins
    // 148 from the right edge, so a row narrower than 406 would make the two overlap.
    label.GetRect().Place(anchor::kLeft, {kMarkSize + 22, y}, {190, 26});
    label.alignment = anchor::kLeft;
    label.overflow = Text::Overflow::Shrink;
}

// The claim method comes in as a member pointer, which lets one builder serve rows with different
// rewards.
MissionRow AddMission(SceneObject& list, const MissionText& text, DailyMission& missions,
                      void (DailyMission::*claim)()) {
    SceneObject& row = AddPanel(list, text.name, kSand).Owner();
    row.GetRect().sizeDelta.y = kRowHeight;
    SceneObject& openMark = AddMark(row, "Open", text.symbol, {kCream, kMutedInk});
    // Added after the open mark, so it is drawn on top when both are active.
    SceneObject& doneMark = AddMark(row, "Done", "check", kPrimaryButton);
    AddRowText(row, "Title", text.title, kHeading.Sized(19), 11);
    AddRowText(row, "Hint", text.hint, kCaption.Sized(14), -12);

    Button& button = AddButton(row, "Claim", text.action, kCoinButton);
    button.GetRect().Place(anchor::kRight, {-10, 1}, kClaimSize);
    CaptionOf(button).fontSize = 17;
    button.onClick.Subscribe(missions, claim);
    return {doneMark, openMark, button.Owner()};
}

void AddMissions(SceneObject& list, DailyMission& m) {
    constexpr const char* kAdSymbol = "ondemand_video";
    constexpr const char* kAdHint = "A gift from our sponsors";
    constexpr const char* kCollect = "Get 2 Coin";

    // Playing is done by the time that anybody sees the board, so this row's marks never change.
    m.PlayGameClaimBtn = AddMission(list, {"PlayOnce", "store", "Open the salon", "Play the game today", ""},
                                    m, &DailyMission::PlayGameOnceReward)
                             .button;

    // Unlike the first row, this one hands over both marks as well as the button, so DailyMission
    // can switch it from open to done.
    const MissionRow design =
        AddMission(list, {"CreateDesign", "content_cut", "Create a design", "Start one haircut", ""}, m,
                   &DailyMission::CreateOnePicturReward);
    m.CreaterPictureClaimBtn = design.button;
    m.PinkCreateDesignImg = design.doneMark;
    m.GrayCreateDesignImg = design.openMark;

    // Returns pointers in the order button, done, open, which the std::tie calls below must match.
    // The members of slot are references, so the addresses are those of the scene objects and stay
    // valid after slot itself is gone.
    const auto addSlot = [&](const char* name, const char* title, void (DailyMission::*claim)()) {
        const MissionRow slot = AddMission(list, {name, kAdSymbol, title, kAdHint, kCollect}, m, claim);
        return std::tuple(&slot.button, &slot.doneMark, &slot.openMark);
    };
    std::tie(m.WatchAdBtn, m.PinkWatchAd1Img, m.GrayWatchAd1Img) =
        addSlot("WatchAd1", "First ad bonus", &DailyMission::WatchRewardedAd1);
    std::tie(m.WatchAdBtn2, m.PinkWatchAd2Img, m.GrayWatchAd2Img) =
        addSlot("WatchAd2", "Second ad bonus", &DailyMission::WatchRewardedAd2);
    std::tie(m.WatchAdBtn3, m.PinkWatchAd3Img, m.GrayWatchAd3Img) =
        addSlot("WatchAd3", "Third ad bonus", &DailyMission::WatchRewardedAd3);
}

void AddBoardHeader(SceneObject& card, DailyMission& missions) {
    SceneObject& header = card.CreateRect("Header");
    header.GetRect().sizeDelta.y = 68;
    AddPicture(header, "Gift", "ui/gift.png").GetRect().Place(anchor::kLeft, {}, Vec2{68});
    Text& title = AddLabel(header, "Title", "Today's treats", kCardTitle.Sized(31));
    // The insets keep the title clear of the gift, 68 wide on the left, and the purse, 120 wide on
    // the right.
    title.GetRect().Fill({.left = 78, .right = 124});
    title.alignment = anchor::kLeft;

    SceneObject& purse = AddPanel(header, "Purse", kInk, ProceduralImage::kRound).Owner();
    purse.GetRect().Place(anchor::kRight, {}, {120, 46});
    AddPicture(purse, "Coin", "ui/coin.png").GetRect().Place(anchor::kLeft, {kTiny, 0}, Vec2{40});
    missions.CoinsText = AddLabel(purse, "Coins", "", kHeading.In(kCream));
    missions.CoinsText->GetRect().Fill({.left = 44, .bottom = kSmall, .right = 12, .top = kSmall});
    // A large number of coins shrinks to fit the purse and does not run over its edge.
    missions.CoinsText->overflow = Text::Overflow::Shrink;
}

} // namespace

void BuildMissionBoard(MainScene& scene) {
    auto& missions = scene.AddController<DailyMission>("DailyMission");
    SceneObject& board = AddScrim(*scene.menu.area, "MissionBoard");
    // Sets the scrim's opacity to 0.3, so the menu shows through behind the board.
    board.Get<Image>()->color.a = 0.3f;
    board.SetActive(false);
    missions.DailyTaskPanal = board;
    missions.MainMenu = scene.menu.panel;
    AddPageTitle(board, "Daily Missions");
    AddCloseButton(board).onClick.Subscribe(missions, &DailyMission::CloseDailyTaskPanal);

    SceneObject& card = AddStackedCard(board, "Board", kBoardWidth);
    card.GetRect().anchoredPosition.y = -kLarge;
    AddBoardHeader(card, missions);
    AddMissions(AddColumn(card, "List", 10).Owner(), missions);
    missions.timerText = AddParagraph(card, "Timer", "", kCaption.Sized(18));

    scene.menu.missions->onClick.Subscribe(missions, &DailyMission::OpenDailyTaskPanal);
    // Added to the menu's label itself and not to the board, so it does not depend on the board
    // being open.
    scene.menu.coins->Owner().Add<CoinCounter>().label = scene.menu.coins;
}

} // namespace scenes
