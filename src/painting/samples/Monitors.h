#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "painting/brush/Vexl_Rect.h"
#include "painting/canvas/Vexl_Texture.h"

namespace engine {
class Text;
}

// Components that watch the stamps on their object's texture, and two that show what those count.

namespace painting {

class Vexl_Point;

/// Hears of the stamps on its texture while it is live.
class StampListener : public engine::Component {
public:
    Vexl_Texture MaterialTexture;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void BeforeStamp(const engine::Texture& texture, Vexl_Rect rect, Vexl_Point* point) = 0;
    virtual void AfterStamp(const engine::Texture&, Vexl_Rect) {}

private:
    bool Watches(const engine::Texture& texture) const;
};

class Vexl_OnPainted : public StampListener {
public:
    /// The point is null for a stamp placed by coordinates alone. A handler must not stamp.
    engine::Event<Vexl_Point*> OnPainted;

protected:
    void BeforeStamp(const engine::Texture&, Vexl_Rect, Vexl_Point* point) override { OnPainted(point); }
};

/// Keeps totals of pixels up to date by counting only under each stamp, before it and after.
class CoverageCounter : public StampListener {
public:
    using Totals = glm::ivec4;

    /// Without this, the totals are of the change since the start.
    bool UpdateCoverageOnStart = true;

    /// Counts the whole texture.
    void UpdateCoverage();

protected:
    void OnStart() override;
    void BeforeStamp(const engine::Texture& texture, Vexl_Rect rect, Vexl_Point*) override;
    void AfterStamp(const engine::Texture& texture, Vexl_Rect rect) override;

    /// Adds the pixel to the total under which it counts, if there is one.
    virtual void Count(const engine::Color& pixel, Totals& totals) const = 0;
    virtual void AddToTotals(const Totals& change) = 0;
    virtual void ClearTotals() = 0;

private:
    Totals CountAll(const engine::Texture& texture, Vexl_Rect rect) const;

    Totals prePaintCoverage;
};

/// Counts the pixels whose alpha is above `Cutoff`.
class Vexl_CoverageMonitor : public CoverageCounter {
public:
    float Cutoff = 0.1f;
    int TotalCoverage = 0;

protected:
    void Count(const engine::Color& pixel, Totals& totals) const override;
    void AddToTotals(const Totals& change) override { TotalCoverage += change[0]; }
    void ClearTotals() override { TotalCoverage = 0; }
};

/// Counts each pixel for its strongest channel, if that is at least `Cutoff`. The later of equals wins.
class Vexl_CoverageMonitorRGBA : public CoverageCounter {
public:
    float Cutoff = 0.5f;
    /// A, B, C and D: red, green, blue and alpha.
    Totals TotalCoverage;

protected:
    void Count(const engine::Color& pixel, Totals& totals) const override;
    void AddToTotals(const Totals& change) override { TotalCoverage += change; }
    void ClearTotals() override { TotalCoverage = {}; }
};

class Vexl_CoverageMonitorGui : public engine::Component {
public:
    std::vector<engine::Handle<Vexl_CoverageMonitor>> CoverageMonitors;
    engine::Handle<engine::Text> CoverageText;

protected:
    void OnLateFrame() override;
};

class Vexl_CoverageMonitorRGBAGui : public engine::Component {
public:
    std::vector<engine::Handle<Vexl_CoverageMonitorRGBA>> CoverageMonitors;
    engine::Handle<engine::Text> CoverageText;

protected:
    void OnLateFrame() override;
};

} // namespace painting
