#pragma once

#include "engine/ui/LayoutRect.h"

namespace engine {
class Canvas;
}

/// Measuring and moving interface elements. Where a `canvas` is taken, its camera relates the world to the
/// screen; null stands for the nearest canvas above the element.
namespace Assets::Scripts::Extensions::LayoutRectExtensions {

using engine::Canvas;
using engine::LayoutRect;
using engine::Rect;
using engine::Vec2;

/// Each puts one edge that far inside its anchor and leaves the others in place.
void SetLeft(LayoutRect& rt, float left);
void SetRight(LayoutRect& rt, float right);
void SetTop(LayoutRect& rt, float top);
void SetBottom(LayoutRect& rt, float bottom);

Vec2 GetSize(const LayoutRect& rt);
float GetWidth(const LayoutRect& rt);
float GetHeight(const LayoutRect& rt);

/// Sizing and scaling keep the anchors and the pivot.
void SetSize(LayoutRect& rt, float width, float height);
void SetSize(LayoutRect& rt, Vec2 size);
void SetSize(LayoutRect& rt, const LayoutRect& other);
void SetWidth(LayoutRect& rt, float width);
void SetHeight(LayoutRect& rt, float height);
void ScaleBy(LayoutRect& rt, Vec2 factor, bool adjustAnchoredPosition);
void ScaleBy(LayoutRect& rt, float factor, bool adjustAnchoredPosition);
float ScaleFactorToWorldHeight(const LayoutRect& rt, float targetWorldHeight);
float ScaleFactorToScreenHeight(const LayoutRect& rt, float targetScreenHeight);
void ScaleToWorldHeight(LayoutRect& rt, float height);
void ScaleToScreenHeight(LayoutRect& rt, float height);

/// Where the screen point falls on the element's plane; false when it does not.
bool ScreenPointToWorldPoint(const LayoutRect& rt, Vec2 screenPoint, engine::Vec3& worldPoint,
                             const Canvas* canvas = nullptr);
/// Uses no camera, and so is for overlay canvases.
bool ContainsScreenPoint(const LayoutRect& rt, Vec2 screenPoint);

/// Both run from the lower-left corner to the upper-right one, so a mirrored element has a negative size.
Rect GetWorldRect(const LayoutRect& rt);
Rect GetScreenRect(const LayoutRect& rt, const Canvas* canvas = nullptr);
/// NaN, with a warning, unless the height on the screen is positive.
float GetScreenAspect(const LayoutRect& rt, const Canvas* canvas = nullptr);

/// Sizes and moves the element to cover `target`. An empty target changes nothing.
void SetScreenRect(LayoutRect& rt, const Rect& target, const Canvas* canvas = nullptr);
/// Changes the anchors without moving the element on the screen.
void SetAnchorsWithCurrentScreenRect(LayoutRect& rt, Vec2 anchorMin, Vec2 anchorMax);
/// Takes the place of `target` and adopts it, stretched, so that it follows from then on.
void BecomeParentAndDriverOf(LayoutRect& thisRt, LayoutRect& target);

/// `r`, given in the element's space, in the world.
Rect TransformRect(const LayoutRect& rt, const Rect& r);
/// What `screenRect` covers of the element's plane, in the world.
Rect TransformScreenRect(const LayoutRect& rt, const Rect& screenRect, const Canvas* canvas = nullptr);
/// The rectangle of `rt2` with its corner in the space of `rt`; its size is not converted.
Rect InverseTransformRect(const LayoutRect& rt, const LayoutRect& rt2);

LayoutRect& FillSpaceOf(LayoutRect& rt, const LayoutRect& rt2);
/// Throws unless the parent is an interface element.
LayoutRect& FillParentSpace(LayoutRect& rt);

enum class Edge { Left, Right, Top, Bottom };

/// Anchors the element to that edge of its parent. Inset and size are each kept within the element's present
/// extent, and what is cut from the inset is cut from the size too.
void SetInsetAndSizeFromParentEdgeInterior(LayoutRect& rt, Edge edge, float inset, float size);

} // namespace Assets::Scripts::Extensions::LayoutRectExtensions
