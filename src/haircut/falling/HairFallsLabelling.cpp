#include "haircut/falling/HairFalls.h"

#include <algorithm>

namespace {

/// Room for a head of wispy hair several times over. The tables grow if a pass needs more.
constexpr std::size_t kRuns = 100'000, kLabels = 10'000, kSpareGroups = 5'000, kGroupSize = 8;
constexpr int kNoLabel = -1;

/// The index of the run that holds a pixel, or -1. The runs are in scan order.
int FindRun(std::span<const PixelRun> runs, int x, int y) {
    const auto run = std::ranges::partition_point(
        runs, [=](const PixelRun& earlier) { return earlier.y < y || (earlier.y == y && earlier.end <= x); });
    return run != runs.end() && run->y == y && run->begin <= x ? static_cast<int>(run - runs.begin()) : -1;
}

} // namespace

void HairFalls::Initialize() {
    for (PixelRuns* table : {&scan.above, &scan.level, &scan.below, &allComponents, &PixelOn})
        table->reserve(kRuns);
    PixelTable = &PixelOn;
    Labels.reserve(kRuns);
    labelToGroup.reserve(kLabels);
    newLabels.reserve(kLabels);
    regions.reserve(kLabels);

    allGroupsActive.reserve(kSpareGroups);
    while (allGroupsCache.size() < kSpareGroups)
        allGroupsCache.emplace_back(std::make_unique<LabelGroup>())->reserve(kGroupSize);
    ClearCaches();
}

void HairFalls::ClearCaches() {
    PixelOn.clear();
    Labels.clear();
    labelToGroup.clear();
    newLabels.clear();
    regions.clear();
    CacheQueueReset();
}

HairFalls::LabelGroup& HairFalls::GetCacheQueue(int label) {
    if (allGroupsCache.empty())
        allGroupsCache.push_back(std::make_unique<LabelGroup>());
    LabelGroup& group = *allGroupsActive.emplace_back(std::move(allGroupsCache.back()));
    allGroupsCache.pop_back();
    group.assign(1, label);
    return group;
}

// Last out, first back: the next pass then finds each group's memory at the label that needed it.
void HairFalls::CacheQueueReset() {
    for (; !allGroupsActive.empty(); allGroupsActive.pop_back())
        allGroupsCache.emplace_back(std::move(allGroupsActive.back()))->clear();
}

HairFalls::Labelled HairFalls::GetConnectedComponentsNow(std::span<const ColorARGB32> colors, int width,
                                                         int height) {
    ClearCaches();
    scan.Scan(colors, width, height, AlphaLock);
    LabelRuns();

    // A fringe pixel always comes before the pixel that adopts it, so it is never the last.
    Labelled result;
    if (!scan.above.empty())
        result.last = scan.above.back().y * width + scan.above.back().end - 1;

    AdoptFringe();
    SortIntoRegions();
    for (const Region& region : regions)
        result.count += region.pixelCount;
    return result;
}

// A run takes the label under its first pixel or a new one, and is merged with every other run that it lies
// on.
void HairFalls::LabelRuns() {
    const PixelRuns& runs = scan.above;
    std::size_t candidate = 0;
    for (const PixelRun& run : runs) {
        const int rowBelow = run.y - 1;
        while (runs[candidate].y < rowBelow ||
               (runs[candidate].y == rowBelow && runs[candidate].end <= run.begin))
            ++candidate;

        const bool startsOnHair = runs[candidate].y == rowBelow && runs[candidate].begin <= run.begin;
        const int label = startsOnHair ? Labels[candidate] : NewLabel();
        for (std::size_t i = candidate; runs[i].y == rowBelow && runs[i].begin < run.end; ++i)
            Merge(label, Labels[i]);
        Labels.push_back(label);
    }
}

int HairFalls::NewLabel() {
    const int label = static_cast<int>(labelToGroup.size());
    labelToGroup.push_back(&GetCacheQueue(label));
    return label;
}

// The smaller group moves, so no label moves more than a logarithmic number of times.
void HairFalls::Merge(int label, int otherLabel) {
    LabelGroup *larger = labelToGroup[label], *smaller = labelToGroup[otherLabel];
    if (larger == smaller)
        return;
    if (larger->size() < smaller->size())
        std::swap(larger, smaller);
    for (const int member : *smaller) {
        larger->push_back(member);
        labelToGroup[member] = larger;
    }
}

void HairFalls::AdoptFringe() {
    const std::size_t hairRuns = scan.above.size();
    for (const PixelRun& pixel : scan.level) {
        const auto runs = std::span{scan.above}.first(hairRuns);
        int parent = FindRun(runs, pixel.begin + 1, pixel.y);
        if (parent < 0)
            parent = FindRun(runs, pixel.begin, pixel.y + 1);
        if (parent < 0)
            parent = FindRun(runs, pixel.begin + 1, pixel.y + 1);

        if (parent < 0) {
            scan.below.push_back(pixel);
        } else {
            scan.above.push_back(pixel);
            Labels.push_back(Labels[parent]);
        }
    }
}

// A counting sort: `end` first counts a region's runs, and then moves up from `first` as they are placed.
void HairFalls::SortIntoRegions() {
    newLabels.assign(labelToGroup.size(), kNoLabel);
    for (std::size_t label = 0; label < labelToGroup.size(); ++label) {
        if (newLabels[label] != kNoLabel)
            continue;
        for (const int member : *labelToGroup[label])
            newLabels[member] = static_cast<int>(regions.size());
        regions.emplace_back();
    }

    for (const int label : Labels)
        ++regions[newLabels[label]].end;
    int placed = 0;
    for (Region& region : regions) {
        region.first = placed;
        placed += std::exchange(region.end, region.first);
    }

    allComponents.resize(placed);
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        Region& region = regions[newLabels[Labels[i]]];
        allComponents[region.end++] = scan.above[i];
        region.pixelCount += scan.above[i].Length();
    }
}

std::span<const PixelRun> HairFalls::RunsOf(const Region& region) const {
    return std::span{allComponents}.subspan(region.first, region.end - region.first);
}
