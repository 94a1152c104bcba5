/*
 * Adds the connected parts of the main menu: the salon news pop-up, the update prompt, the
 * tournament line, the outside links and the root object for the network API. BuildMenuServices
 * creates GamePlayHandler, copies into it what the scene already holds, then hands it the panels
 * built here. The pop-up's own component, PoPUpMessage, answers its buttons and scrolling, while
 * the handler answers the menu's notice button, the update panel and the links. Both panels start
 * inactive. Links without a configured address get no button.
 */
#include "scenes/MainScene.h"

#include "engagement/GamePlayHandler.h"
#include "engagement/NetworkAPIManager.h"
#include "engagement/PoPUpMessage.h"
#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/config/Config.h"
#include "shell/BackKeyShortcut.h"

namespace scenes {
namespace {

using namespace theme;
using platform::Config;

constexpr float kMessageHeight = 250;
/// Just above the menu's buttons.
constexpr float kTournamentLineHeight = 360;

// The disc sits in a line of its own, so the card can set the line's width while the disc stays 76
// by 76 and centred.
void AddBadge(SceneObject& card, std::string symbol, Color color) {
    SceneObject& line = card.CreateRect("Badge");
    line.GetRect().sizeDelta.y = 76;
    SceneObject& disc = AddPanel(line, "Disc", color, ProceduralImage::kRound).Owner();
    disc.GetRect().Place(anchor::kCenter, {}, Vec2{76});
    AddIcon(disc, std::move(symbol), 42, kWhite);
}

// Shows a message of any length in a window of fixed height. The scroll view reports its movement
// to the notice, which also gets the view and the still empty text.
void AddMessageWell(SceneObject& card, PoPUpMessage& notice) {
    SceneObject& well = AddPanel(card, "Well", kSand).Owner();
    well.GetRect().sizeDelta.y = kMessageHeight;
    notice.scrollView = AddScrollView(well, "MessageView");
    notice.scrollView->onValueChanged.Subscribe(notice, &PoPUpMessage::OnScrollValueChanged);

    SceneObject& content = notice.scrollView->content->Owner();
    auto& layout = content.Add<VerticalLayout>();
    layout.padding = Insets::All(20);
    // Lets the content grow with its text, so a message taller than the well can be scrolled to
    // its end.
    layout.fitContent = true;
    notice.Message = AddParagraph(content, "Message", "", kBody.Sized(21));
}

SceneObject& AddNotice(const MenuParts& menu) {
    SceneObject& popUp = AddScrim(*menu.area, "NoticePopUp");
    popUp.SetActive(false);
    auto& notice = popUp.Add<PoPUpMessage>();
    // The component sits on the pop-up it controls, so hiding this object also makes the component
    // inactive.
    notice.PoPup = popUp;
    notice.MainMenu = menu.panel;

    SceneObject& card = AddStackedCard(popUp, "Sheet");
    AddBadge(card, "notifications_active", kTeal);
    AddParagraph(card, "Title", "Salon news", kCardTitle);
    AddMessageWell(card, notice);
    // The button comes and goes, and the card keeps its size.
    SceneObject& foot = card.CreateRect("Foot");
    // Room for the button at the top and the build number, 20 high, at the bottom. The foot keeps
    // this height while the button is hidden, because the card measures the foot and not the
    // button.
    foot.GetRect().sizeDelta.y = kButtonHeight + kHuge;
    notice.OkayButton = AddButton(foot, "Okay", "OK");
    notice.OkayButton->GetRect().AlongTop(kButtonHeight);
    notice.OkayButton->onClick.Subscribe(notice, &PoPUpMessage::OnClickOkayBtn);
    notice.OkayButton->Owner().Add<BackKeyShortcut>().button = notice.OkayButton;
    notice.BuildNumber = AddLabel(foot, "BuildNumber", "", kCaption);
    notice.BuildNumber->GetRect().AlongBottom(20);

    // Until the message is there, this is the way out: nobody is kept waiting for a slow server.
    notice.Loading = popUp.CreateRect("Loading");
    AddSpinner(*notice.Loading, "Spinner").GetRect().anchoredPosition.y = -kLarge;
    // This ends in the same method as OK, so OnClickOkayBtn can run before any message has
    // arrived.
    AddCloseButton(*notice.Loading).onClick.Subscribe(notice, &PoPUpMessage::OnClickOkayBtn);
    return popUp;
}

SceneObject& AddUpdatePanel(SceneObject& area, GamePlayHandler& handler, const Config& config) {
    SceneObject& panel = AddScrim(area, "UpdatePanel");
    panel.SetActive(false);
    SceneObject& card = AddStackedCard(panel, "Sheet");
    AddBadge(card, "system_update", kCoral);
    AddParagraph(card, "Title", "A fresh new look!", kCardTitle);
    AddParagraph(card, "Reason",
                 "A newer version of Trimvale is out. Update to get the latest from the salon.");
    // With no store link there is nowhere to send the player, so the panel then offers just "Not
    // now".
    if (!config.storeLink.empty())
        AddButton(card, "Update", "Update", kPrimaryButton, "get_app")
            .onClick.Subscribe(handler, &GamePlayHandler::UpdateGame);
    Button& notNow = AddButton(card, "NotNow", "Not now", kQuietButton);
    notNow.onClick.Subscribe(handler, &GamePlayHandler::PostponeUpdate);
    // The back key postpones the update, as a tap on this button does; it never starts one.
    notNow.Owner().Add<BackKeyShortcut>().button = notNow;
    return panel;
}

Button& AddLink(SceneObject& row, std::string name, std::string caption) {
    Button& link = AddButton(row, std::move(name), std::move(caption), kLightButton);
    link.GetRect().sizeDelta.x = 128;
    CaptionOf(link).fontSize = 16;
    return link;
}

void AddLinks(SceneObject& row, GamePlayHandler& handler, const Config& config) {
    if (!config.secondGameAndroidLink.empty())
        AddLink(row, "SecondGame", "Trimvale 2").onClick.Subscribe(handler, &GamePlayHandler::OpenTrimvale2);
    // Here the name serves as both object name and caption.
    for (const auto& [name, url] :
         {std::pair{"Website", config.websiteLink}, std::pair{"Privacy", config.privacyPolicyLink}}) {
        // The address is copied into the callback, because the list of pairs is gone once the loop
        // ends and the click comes later.
        if (!url.empty())
            AddLink(row, name, name).onClick.Subscribe([url = url] { GamePlayHandler::OpenLink(url); });
    }
}

} // namespace

void BuildMenuServices(MainScene& scene) {
    const Config& config = platform::Get<Config>();
    Scenes::CreateRoot("NetworkAPIManager").Add<NetworkAPIManager>().baseURL = config.restBaseUrl;

    auto& handler = scene.AddController<GamePlayHandler>("GamePlayHandler");
    // These values are copied as they stand now, so the builders that set them must have run
    // before. For example, AddResultPage sets saveImages; called later, it would leave the handler
    // without it.
    handler.MainMenu = scene.menu.panel;
    handler.SignInWithApple = scene.signInWithApple;
    handler.SignUpWithApple = scene.signUpWithApple;
    handler.saveImages = scene.saveImages;
    handler.currentBuildNumber = Application::Version();
    handler.TV2AndroidLink = config.secondGameAndroidLink;
    handler.TournamentEndDate = AddLabel(*scene.menu.panel, "TournamentEnd", "", kPageTitle.Sized(21));
    handler.TournamentEndDate->GetRect().AlongBottom(kHuge, kTournamentLineHeight);

    handler.PopUpMessage = AddNotice(scene.menu);
    scene.menu.notice->onClick.Subscribe(handler, &GamePlayHandler::ActivatePopUpMessage);
    // Last, for it may come up over any of the menu's other panels.
    handler.UpdatePanal = AddUpdatePanel(*scene.menu.area, handler, config);
    // The row of links belongs to the menu, so this works with the panels still hidden.
    AddLinks(*scene.menu.links, handler, config);
}

} // namespace scenes
