#pragma once

#include "community/CompetitionPageType.h"
#include "engine/scene/Component.h"

/// The root of one page of the community browser.
class DesignPage : public engine::Component {
public:
    /// Becomes the scroll view's content while the page is shown.
    engine::Handle<engine::LayoutRect> layoutRect;
    ::CompetitionPageType CompetitionPageType{};
    /// Shown when the page has loaded and has nothing to list.
    engine::Handle<engine::SceneObject> emptyNote;
};
