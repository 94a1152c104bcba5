/*
 * Turns data/tools.json into the list of haircut tools, in the order of the file. LoadTools hands
 * each entry to ReadTool, which looks names up in fixed tables and loads the pictures and the
 * sound. Nothing here catches an exception, so one bad entry fails the whole load instead of
 * dropping that tool.
 */
#include "engine/assets/Assets.h"
#include "scenes/HaircutPage.h"

#include <nlohmann/json.hpp>

namespace scenes {
namespace {

using Json = nlohmann::json;

const std::map<std::string, ToolType> kToolTypes{
    {"Scissors", ToolType::Scissors}, {"Clippers", ToolType::Clippers}, {"Fade", ToolType::Fade},
    {"Razor", ToolType::Razor},       {"Brush", ToolType::Brush},       {"Comb", ToolType::Comb}};
const std::map<std::string, int> kGroups{{"hair", paint_group::kHair}, {"whiskers", paint_group::kWhiskers}};

// Sets one bit for each group named, so naming a group twice changes nothing and an empty list
// gives 0. An unknown name throws from `at`.
int ReadGroupMask(const Json& layers) {
    int mask = 0;
    for (const Json& layer : layers)
        mask |= 1 << kGroups.at(layer);
    return mask;
}

ToolInfo ReadTool(const Json& entry) {
    ToolInfo tool;
    tool.ToolType = kToolTypes.at(entry.at("type"));
    tool.Image = Assets::GetTexture(entry.at("image"));
    // Asked first because `[]` on a const object must not be given a missing key.
    if (entry.contains("smallestImage"))
        tool.CustomSmallestImage = Assets::GetTexture(entry["smallestImage"]);
    tool.audioClip = Assets::GetClip(entry.at("sound"));
    tool.GroupMask = ReadGroupMask(entry.at("reaches"));
    tool.cursorSizeMultiplier = entry.value("cursorScale", 1.f);

    const std::string brush = entry.at("brush");
    tool.SmallBrush = Assets::GetTexture(brush + "-small.png");
    tool.MediumBrush = Assets::GetTexture(brush + "-medium.png");
    tool.LargeBrush = Assets::GetTexture(brush + "-large.png");

    // Captions and opacities grow together, so an index means the same size in both.
    for (const Json& size : entry.at("sizes")) {
        tool.text.push_back(size.at("caption"));
        tool.opacities.push_back(size.at("opacity"));
    }
    tool.totalSizes = static_cast<int>(tool.opacities.size());
    if (tool.totalSizes < 2)
        throw std::runtime_error("A tool needs two sizes at least: " + entry.at("type").get<std::string>());
    return tool;
}

} // namespace

std::vector<ToolInfo> LoadTools() {
    const Json table = Json::parse(Assets::ReadText("data/tools.json"));
    std::vector<ToolInfo> tools;
    for (const Json& entry : table.at("tools"))
        tools.push_back(ReadTool(entry));
    return tools;
}

} // namespace scenes
