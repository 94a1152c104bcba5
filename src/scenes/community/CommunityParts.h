#pragma once

#include "scenes/Widgets.h"

namespace scenes {

/// The width of the tabs, and of what the pages list.
inline constexpr float kCommunityWidth = 456;

/// The templates of the community browser. `libraryTab` is the button that reloads the player's own designs.
SceneObject& AddDesignCard(SceneObject& parent, Button& libraryTab);
SceneObject& AddTopPlayerRow(SceneObject& parent);

} // namespace scenes
