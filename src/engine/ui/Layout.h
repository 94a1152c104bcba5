#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRect.h"

namespace engine {

/// A component that sizes or places rectangles. The active tree is laid out once a frame, before drawing:
/// widths flow down it, and heights come back up.
class LayoutController : public Component {
public:
    virtual void LayoutBeforeChildren() {}
    virtual void LayoutAfterChildren() {}
};

/// Lays out a subtree now, for a caller that cannot wait for the end of the frame.
void RebuildLayout(SceneObject& top);
void RebuildAllLayouts();

/// What a child asks of a `LinearLayout`. Without one, a child keeps its own `sizeDelta` along the line.
class LayoutElement : public Component {
public:
    /// Negative for no wish.
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// The child's share of the room that is left over, on top of its preferred size.
    float flexibleWidth = 0;
    float flexibleHeight = 0;
    bool ignoreLayout = false;
};

/// Lines its active children up, left to right or top to bottom.
class LinearLayout : public LayoutController {
public:
    Insets padding;
    float spacing = 0;
    /// Where the line, and each child across it, sits when there is room to spare.
    Vec2 alignment = anchor::kTop;
    /// Whether children are stretched across the line.
    bool stretchChildren = true;
    /// Whether this rectangle takes the length of the line.
    bool fitContent = false;

    void LayoutBeforeChildren() override { Arrange(); }
    void LayoutAfterChildren() override { Arrange(); }

protected:
    explicit LinearLayout(int axis) : axis(axis) {}

private:
    void Arrange();

    int axis;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) { alignment = anchor::kCenter; }
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Rows of equal cells, centred, from the top down. The rectangle takes the height of its rows.
class GridLayout : public LayoutController {
public:
    Insets padding;
    Vec2 spacing;
    Vec2 cellSize{100, 100};
    /// When above 0, cells are scaled so that exactly this many fill a row.
    int columns = 0;

    void LayoutBeforeChildren() override;
};

class AspectRatioFitter : public LayoutController {
public:
    enum class Mode { FitInParent, CoverParent, HeightFromWidth };

    Mode mode = Mode::FitInParent;
    /// Width over height.
    float aspectRatio = 1;

    void LayoutBeforeChildren() override;
};

} // namespace engine
