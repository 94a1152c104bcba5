/*
 * Builds the community screen around one Competition controller: a card of tabs, a scroll view
 * with a list page for each tab, and a loading note. Tabs and pages are both made by walking
 * kTabs, so one index stands for a tab and its page alike. The pages are siblings inside the
 * scroll view and take turns as its content. The template for design cards is set after AddTabs,
 * because it holds on to the first tab's button.
 */
#include "scenes/MainScene.h"

#include "community/Competition.h"
#include "community/CompetitionNavItem.h"
#include "community/DesignPage.h"
#include "scenes/community/CommunityParts.h"

namespace scenes {
namespace {

using namespace theme;
using Page = CompetitionPageType;

constexpr float kTabsHeight = 72;
/// Two pictures for each card, and the one that the cache never uses.
constexpr std::size_t kCachedPictures = 2 * Competition::kMostCards + 1;

// One row describes a tab and its page. `name` is the caption and also the start of the object
// names, such as "MineTab" and "MineList".
struct Tab {
    Page page;
    const char* name;
    const char* symbol;
    const char* emptyPicture;
    const char* emptyTitle;
    const char* emptyHint;
};

// The order here is the order on screen and also a contract: the first row has to be the player's
// own library, whose button goes to the design cards, and DesignsByPlayer has to stand at
// Competition::kPlayerTab.
constexpr Tab kTabs[] = {
    {Page::MyLibrary, "Mine", "content_cut", "tools/Scissors.png", "Your wall is waiting",
     "Finish a haircut, take its picture and upload it. It will hang right here."},
    {Page::SharedDesigns, "Shared", "public", "tools/Comb.png", "Nothing shared yet",
     "Be the first! Share a design with everybody when you upload it."},
    {Page::TopDesigns, "Top", "star", "ui/star.png", "No favourites yet",
     "The designs with the most likes will shine here."},
    {Page::SelfieDesigns, "Selfies", "photo_camera", "tools/Sticker.png", "No selfies yet",
     "Give your own photo a new hairstyle, and share the result."},
    {Page::MyLikedDesigns, "Liked", "thumb_up", "ui/gift.png", "Nothing liked yet",
     "Tap the thumb on a design that you love, and find it again here."},
    {Page::TopUsers, "Players", "people", "ui/trophy.png", "The podium is empty",
     "Share your designs and collect likes to get your name up here."},
    {Page::DesignsByPlayer, "Player", "person", "tools/Clippers.png", "Nothing to show",
     "This stylist has no shared designs right now."},
};
// Stops the build when a row is moved or inserted so that AddTabs would hide the wrong tab.
static_assert(kTabs[Competition::kPlayerTab].page == Page::DesignsByPlayer);

CompetitionNavItem& AddTab(SceneObject& bar, const Tab& tab) {
    Button& button = AddBareButton(bar, std::string(tab.name) + "Tab");
    // The selected tab is disabled, and must not fade for it.
    button.disabledAlpha = 1;
    ShareWidth(button.Owner());

    auto& item = button.Owner().Add<CompetitionNavItem>();
    button.onClick.Subscribe(item, &CompetitionNavItem::OnClick);
    item.CompetitionPageType = tab.page;
    item.Button = button;
    item.defaultTextColor = kMutedInk;
    item.selectedTextColor = kWhite;
    // The bar is inset by 6, so a radius of 24 - 6 = 18 keeps the mark's corners parallel to the
    // card's.
    item.selectedMark = AddPanel(FaceOf(button), "Selected", kTeal, kCardRadius - 6).Owner();
    item.symbol = AddIcon(FaceOf(button), tab.symbol, 26);
    // A tab is 72 - 2 * 6 = 60 high: the symbol spans 7 to 33 from the top and the label 34 to 54,
    // so they just clear each other.
    item.symbol->GetRect().Place(anchor::kTop, {0, -7}, Vec2{26});
    item.label = AddLabel(FaceOf(button), "Label", tab.name, kCaption);
    item.label->GetRect().AlongBottom(20, 6);
    return item;
}

void AddTabs(SceneObject& area, Competition& browser) {
    SceneObject& card = AddCard(area, "Tabs");
    card.GetRect().Place(anchor::kTop, {0, -kHeaderHeight}, {kCommunityWidth, kTabsHeight});
    SceneObject& bar = AddRow(card, "Bar", kTabsHeight, 0).Owner();
    // Overrides the strip along the top that AddRow set, so that the bar keeps 6 units clear of
    // the card's edges.
    bar.GetRect().Fill(Insets::All(6));
    for (const Tab& tab : kTabs)
        browser.CompetitionNavItems.push_back(AddTab(bar, tab));
    // A player's designs are reached from the top players.
    browser.CompetitionNavItems[Competition::kPlayerTab]->Owner().SetActive(false);
}

void StackCentred(SceneObject& object, float spacing, Insets padding = {}) {
    auto& layout = object.Add<VerticalLayout>();
    layout.padding = padding;
    layout.spacing = spacing;
    // Children keep their own widths, so whatever is stacked here has to set one, as the heading,
    // the note and the ranking do.
    layout.stretchChildren = false;
    layout.fitContent = true;
}

SceneObject& AddEmptyNote(SceneObject& page, const Tab& tab) {
    SceneObject& note = AddStackedCard(page, "EmptyNote", kCommunityWidth);
    AddPicture(note, "Picture", tab.emptyPicture).GetRect().sizeDelta.y = 132;
    AddParagraph(note, "Title", tab.emptyTitle, kCardTitle);
    AddParagraph(note, "Hint", tab.emptyHint, kBody.In(kMutedInk));
    note.SetActive(false);
    return note;
}

DesignPage& AddListPage(Competition& browser, SceneObject& viewport, const Tab& tab) {
    SceneObject& list = viewport.CreateRect(std::string(tab.name) + "List");
    StackCentred(list, kMedium, {.bottom = kLarge, .top = kSmall});
    auto& page = list.Add<DesignPage>();
    page.CompetitionPageType = tab.page;
    page.layoutRect = list.GetRect().AlongTop(0);

    if (tab.page == Page::DesignsByPlayer) {
        browser.playerHeading = AddLabel(list, "Heading", "", kPageTitle.Sized(30));
        browser.playerHeading->GetRect().Place(anchor::kTop, {}, {kCommunityWidth, 44});
        browser.playerHeading->overflow = Text::Overflow::Ellipsis;
    }
    // Above the ranking, which is empty whenever the note shows, so that the note sits where every page's
    // does.
    page.emptyNote = AddEmptyNote(list, tab);
    if (tab.page == Page::TopUsers) {
        browser.TopUserItemsHolder = list.CreateRect("Ranking");
        browser.TopUserItemsHolder->GetRect().Place(anchor::kTop, {}, {kCommunityWidth, 0});
        StackCentred(*browser.TopUserItemsHolder, 10);
    }
    return page;
}

void AddLists(SceneObject& area, Competition& browser) {
    ScrollView& view = AddScrollView(area, "Designs");
    // Starts below the header and the tabs: 92 + 72 + 8 = 172 units from the top.
    view.GetRect().Fill({.top = kHeaderHeight + kTabsHeight + kSmall});
    browser.DesignsScrollView = view;
    // Each page takes its turn as the content; the one that came with the view holds the new cards.
    browser.DesignItemsHolder = view.content->Owner();
    // The holder's parent is the scroll view's own object, so the pages are clipped by it like the
    // content it came with.
    for (const Tab& tab : kTabs)
        browser.DesignPages.push_back(AddListPage(browser, *browser.DesignItemsHolder->Parent(), tab));
    // Puts the first tab's page in place of the empty content that AddScrollView made.
    view.content = browser.DesignPages.front()->layoutRect;
}

SceneObject& AddLoadingNote(SceneObject& area) {
    SceneObject& note = area.CreateRect("Loading");
    note.GetRect().Place(anchor::kCenter, {}, {320, 104});
    // Raised by 24, the spinner spans 48 to 104 of the note's height, 16 above the caption's band
    // of 32.
    AddSpinner(note, "Spinner", 56, kCream).GetRect().anchoredPosition.y = kLarge;
    AddLabel(note, "Caption", "Fetching the latest looks…", kHeading.Sized(19).In(kCream))
        .GetRect()
        .AlongBottom(kHuge);
    return note;
}

} // namespace

void BuildCommunityPage(MainScene& scene) {
    auto [browser, page, area] =
        scene.AddScreen<Competition>("Community", ScreenType::Competition, BackgroundType::BricksDark);
    scene.registry.Competition = browser;
    AddPageTitle(area, "Community");
    AddBackButton(area, ScreenType::MainMenu);
    AddLists(area, browser);
    AddTabs(area, browser);
    browser.Loading = AddLoadingNote(area);

    browser.TopUserItemTemplate = AddTopPlayerRow;
    // The button is captured by itself, so the template does not look into the list of tabs when
    // it runs. AddTabs must have filled that list by now, as `front` needs an element.
    browser.DesignItemTemplate =
        [libraryTab = browser.CompetitionNavItems.front()->Button](SceneObject& parent) -> SceneObject& {
        return AddDesignCard(parent, *libraryTab);
    };
    // Each slot gets a texture of its own, not one shared by the whole list. With 10 cards at most
    // there would be 2 * 10 + 1 = 21.
    for (std::size_t i = 0; i < kCachedPictures; ++i)
        browser.BlankTexs.push_back(std::make_shared<Texture>());
}

} // namespace scenes
