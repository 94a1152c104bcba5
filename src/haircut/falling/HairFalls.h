#pragma once

#include "engine/graphics/Texture.h"
#include "engine/physics/Collider2D.h"
#include "haircut/falling/PixelRuns.h"

class HairParticleSystem;

/// Finds the hair that a stroke has cut loose from the scalp, takes it out of the hair texture and lets it
/// fall. It belongs on the object that carries the scalp polygon.
///
/// Hair joined to the scalp by a corner only counts as loose: regions are 4-connected. They are worked out on
/// runs of pixels, of which a head of hair has a few thousand, so only the first scan touches every pixel.
class HairFalls : public engine::Component {
public:
    /// The labels that have turned out to be one region.
    using LabelGroup = std::vector<int>;

    struct Labelled {
        /// The largest index of a pixel that belongs to a region, or -1.
        int last = -1;
        /// How many do.
        int count = 0;
    };

    struct ConnectedComponentInfo {
        /// The pixels of each region.
        std::vector<std::vector<engine::Vec2i>> Components;
        /// For each pixel, whether it is in one.
        std::vector<bool> pixelsOn;
    };

    /// The pixels that fell in the latest pass, for the piece that shows them. Set by `Initialize`.
    static inline const PixelRuns* PixelTable = nullptr;

    /// The texture that is being cut: ARGB32, or without pixels.
    engine::TexturePtr HairTex;
    /// The quad that shows it. Its position and scale count, its rotation does not.
    engine::Handle<engine::SceneObject> hair;
    /// Chooses the float-colour pass.
    bool UseOld = false;
    /// For debugging: a pass decides and changes nothing.
    bool SkipCut = false;

    /// The box around the stroke so far, from 0 to 1 across the texture. A pass covers the whole texture.
    engine::Vec2 DrawingTopLeft, DrawingBottomRight;

    ~HairFalls() override;

    /// Makes the tables, so that an ordinary pass allocates nothing.
    void Initialize();
    void ClearCaches();

    void StartedDrawing();
    void CuttingAt(engine::Vec3 position);

    void DetectFallingHairNow();
    void DetectFallingHairNowNew();
    void DetectFallingHairNowOld();

    /// Finds the regions. A pixel whose alpha is exactly the threshold joins no two, but belongs to the
    /// region to its right, above it or above right, if there is one.
    Labelled GetConnectedComponentsNow(std::span<const ColorARGB32> colors, int width, int height);
    ConnectedComponentInfo GetConnectedComponentsNow(std::span<const engine::Color> colors, int width,
                                                     int height);

    /// Shows a piece of the falling pixels and then takes them out of `colors`.
    void GetRidOfHair(int BatchedAmount, std::span<ColorARGB32> colors, int width, int height,
                      const engine::TexturePtr& originalTexture);
    void GetRidOfHair(std::span<const engine::Vec2i> component, std::span<engine::Color> colors, int width,
                      int height, const engine::TexturePtr& originalTexture);

    /// A group that holds `label` alone, lent until `CacheQueueReset`.
    LabelGroup& GetCacheQueue(int label);
    void CacheQueueReset();

    /// Compare and hash pairs of labels.
    static bool Equals(engine::Vec2i a, engine::Vec2i b) { return a == b; }
    static int GetHashCode(engine::Vec2i pair) { return static_cast<int>(23u * pair.x + pair.y + 8993u); }

protected:
    void OnStart() override;
    void OnFrame() override { RefreshRectangle(); }
    void OnDisable() override { ClearCaches(); }

private:
    using ScalpTest = engine::PolygonCollider2D::PointTest;

    /// A pixel is hair when its alpha is above this.
    static constexpr std::uint8_t AlphaLock = engine::ToByte(0.05f);

    /// The runs `first` up to `end` of `allComponents`.
    struct Region {
        int first = 0, end = 0;
        int pixelCount = 0;
    };

    void RefreshRectangle();
    engine::Vec2 WorldPoint(engine::Vec2i pixel) const;
    bool CanDetect() const;
    /// A random distance between the samples of a region of that size.
    static int DrawSampleStep(int pixelCount);
    bool TouchesScalp(const Region& region, const ScalpTest& isOnScalp) const;
    bool TouchesScalp(std::span<const engine::Vec2i> region, const ScalpTest& isOnScalp) const;
    std::span<const PixelRun> RunsOf(const Region& region) const;

    void LabelRuns();
    int NewLabel();
    void Merge(int label, int otherLabel);
    void AdoptFringe();
    void SortIntoRegions();

    engine::Handle<engine::PolygonCollider2D> polygon;
    engine::Handle<::HairParticleSystem> HairParticleSystem;

    engine::Vec3 hairPosition{-1}, hairScale{-1};
    engine::Vec2 topLeft, topRight, bottomLeft, bottomRight;
    float worldWidth = 0, worldHeight = 0;

    /// After labelling, `above` holds all that belongs to a region and `below` all that does not.
    AlphaRuns scan;
    /// The provisional label of each run of `scan.above`, from 0.
    std::vector<int> Labels;
    /// By label: its group, and its place in `regions`.
    std::vector<LabelGroup*> labelToGroup;
    std::vector<int> newLabels;
    std::vector<std::unique_ptr<LabelGroup>> allGroupsCache, allGroupsActive;
    /// The same runs, region by region.
    PixelRuns allComponents;
    std::vector<Region> regions;
    /// What falls.
    PixelRuns PixelOn;

    ConnectedComponentInfo connectedComponentInfo;
};
