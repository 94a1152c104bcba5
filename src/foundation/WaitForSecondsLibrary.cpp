/*
 * Hands out references to wait objects held in two maps, one keyed by seconds and one by frame
 * rate, which start with preset values and gain an entry for each new key. Nothing is erased and
 * map nodes do not move, so a returned reference stays valid as entries are added.
 */
#include "foundation/WaitForSecondsLibrary.h"

#include "engine/Application.h"

#include <map>

using engine::WaitForSeconds;

namespace HLV {
namespace {

std::map<int, WaitForSeconds> FrameYieldCache{
    {30, {1.f / 30}}, {50, {0.02f}}, {60, {1.f / 60}}, {100, {0.01f}}, {120, {1.f / 120}}};
std::map<float, WaitForSeconds> WaitCache{{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}, {10, {10}}};
constexpr engine::EndOfFrame EndOfFrame;

} // namespace

const WaitForSeconds& WaitForSecondsLibrary::GetWaitForSeconds(float seconds) {
    return WaitCache.try_emplace(seconds, WaitForSeconds{seconds}).first->second;
}

const WaitForSeconds& WaitForSecondsLibrary::GetWaitForSecondsFrame(int framerate) {
    const WaitForSeconds wait{1.f / static_cast<float>(framerate)};
    return FrameYieldCache.try_emplace(framerate, wait).first->second;
}

const WaitForSeconds& WaitForSecondsLibrary::GetWaitForSecondsFrame() {
    return GetWaitForSecondsFrame(engine::Application::TargetFrameRate());
}

const engine::EndOfFrame& WaitForSecondsLibrary::GetWaitForEndOfFrame() {
    return EndOfFrame;
}

} // namespace HLV
