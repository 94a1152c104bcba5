/*
 * Builds the page that asks for a store rating and registers its RateUs component with the scene.
 * The close button and "Later" both run LaterClick, while the rate button runs RateUsClick.
 */
#include "scenes/MainScene.h"

#include "engagement/RateUs.h"

namespace scenes {

using namespace theme;

void BuildRatingPage(MainScene& scene) {
    auto [prompt, page, area] = scene.AddScreen<RateUs>("RateUs", ScreenType::RateUs, BackgroundType::Salon);
    scene.registry.RateUs = prompt;
    AddCloseButton(area).onClick.Subscribe(prompt, &RateUs::LaterClick);

    SceneObject& card = AddStackedCard(area, "Prompt");
    SceneObject& stars = card.CreateRect("Stars");
    stars.GetRect().sizeDelta.y = 104;
    // Outer stars come first, so each star nearer the middle is drawn over its neighbours.
    for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        LayoutRect& star = AddPicture(stars, "Star", "ui/star.png").GetRect();
        // Forms an arch that shrinks outwards: place 0 gives height 8 and size 92, place 1 gives 3
        // and 80, place 2 gives -12 and 68.
        star.Place(anchor::kCenter, {place * 76, 8 - place * place * 5}, Vec2{92 - std::abs(place) * 12});
        // Turns the two sides in opposite directions: 20 degrees at place -2, -20 at place 2.
        star.localRotation = EulerRotation({0, 0, -place * 10});
    }
    AddParagraph(card, "Title", "Enjoying Trimvale?", kCardTitle);
    AddParagraph(card, "Plea",
                 "You have been busy with those scissors! A rating in the store helps more stylists find our "
                 "salon.");
    AddParagraph(card, "Thanks", "Thank you for playing", kHeading.In(kCoral));

    Button& rate = AddButton(card, "Rate", "Rate us", kPrimaryButton, "star");
    rate.onClick.Subscribe(prompt, &RateUs::RateUsClick);
    prompt.RateUsButton = rate.Owner();
    Button& later = AddButton(card, "Later", "Later", kLinkButton);
    later.onClick.Subscribe(prompt, &RateUs::LaterClick);
    prompt.LaterButton = later.Owner();
}

} // namespace scenes
