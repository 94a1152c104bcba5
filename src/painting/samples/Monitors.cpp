/*
 * Follows the stamps on one texture through two brush events, one before the pixels change and one
 * after. The counters count the stamped rectangle at both moments and add the difference to their
 * totals, so the whole texture is read only by `UpdateCoverage`. Subclasses decide which total a
 * pixel belongs to and store the results, and the displays sum those over several monitors in each
 * late frame.
 */
#include "painting/samples/Monitors.h"

#include "engine/ui/Text.h"
#include "painting/brush/Vexl_Brush.h"

#include <fmt/core.h>

namespace painting {

using engine::Texture;

void StampListener::OnEnable() {
    // The brush events are shared by all stamps, so each handler has to filter by texture.
    Vexl_Brush::OnPrePaint.Subscribe(*this, [this](Texture& texture, Vexl_Rect rect, Vexl_Point* point) {
        if (Watches(texture))
            BeforeStamp(texture, rect, point);
    });
    Vexl_Brush::OnPostPaint.Subscribe(*this, [this](Texture& texture, Vexl_Rect rect, Vexl_Point*) {
        if (Watches(texture))
            AfterStamp(texture, rect);
    });
}

void StampListener::OnDisable() {
    Vexl_Brush::OnPrePaint.Unsubscribe(*this);
    Vexl_Brush::OnPostPaint.Unsubscribe(*this);
}

bool StampListener::Watches(const Texture& texture) const {
    // Compares identity, not content. The texture is looked up for every stamp, so a replaced one
    // is followed.
    return MaterialTexture.FindTexture(&Owner()).get() == &texture;
}

void CoverageCounter::UpdateCoverage() {
    // Clearing comes first, so that without a texture the totals are zero rather than stale.
    ClearTotals();
    if (const auto texture = MaterialTexture.FindTexture(&Owner()))
        AddToTotals(CountAll(*texture, {0, texture->Width(), 0, texture->Height()}));
}

void CoverageCounter::OnStart() {
    if (UpdateCoverageOnStart)
        UpdateCoverage();
}

void CoverageCounter::BeforeStamp(const Texture& texture, Vexl_Rect rect, Vexl_Point*) {
    // There is room for one count only, so each stamp must reach `AfterStamp` before the next
    // begins.
    prePaintCoverage = CountAll(texture, rect);
}

void CoverageCounter::AfterStamp(const Texture& texture, Vexl_Rect rect) {
    // With 40 counted pixels before and 100 after, 60 are added. A stamp that erases gives a
    // negative change.
    AddToTotals(CountAll(texture, rect) - prePaintCoverage);
}

CoverageCounter::Totals CoverageCounter::CountAll(const Texture& texture, Vexl_Rect rect) const {
    Totals totals;
    // The maxima are exclusive, which is why the full rectangle ends at the width and height.
    for (int y = rect.YMin; y < rect.YMax; ++y)
        for (int x = rect.XMin; x < rect.XMax; ++x)
            Count(texture.GetPixel(x, y), totals);
    return totals;
}

void Vexl_CoverageMonitor::Count(const engine::Color& pixel, Totals& totals) const {
    if (pixel.a > Cutoff)
        ++totals[0];
}

void Vexl_CoverageMonitorRGBA::Count(const engine::Color& pixel, Totals& totals) const {
    const engine::Vec4 channels{pixel.r, pixel.g, pixel.b, pixel.a};
    int strongest = 0;
    // With `>=` a tie goes to the later channel: opaque red {1, 0, 0, 1} counts as alpha, not red.
    for (int i = 1; i < channels.length(); ++i)
        if (channels[i] >= channels[strongest])
            strongest = i;
    if (channels[strongest] >= Cutoff)
        ++totals[strongest];
}

void Vexl_CoverageMonitorGui::OnLateFrame() {
    if (!CoverageText)
        return;
    int sum = 0;
    for (const auto& monitor : CoverageMonitors)
        sum += monitor ? monitor->TotalCoverage : 0;
    CoverageText->text = fmt::format("Coverage = {} pixels", sum);
}

void Vexl_CoverageMonitorRGBAGui::OnLateFrame() {
    if (!CoverageText)
        return;
    CoverageCounter::Totals sums;
    for (const auto& monitor : CoverageMonitors)
        if (monitor)
            sums += monitor->TotalCoverage;
    CoverageText->text = fmt::format("Coverage A = {} pixels\nCoverage B = {} pixels\n"
                                     "Coverage C = {} pixels\nCoverage D = {} pixels",
                                     sums[0], sums[1], sums[2], sums[3]);
}

} // namespace painting
