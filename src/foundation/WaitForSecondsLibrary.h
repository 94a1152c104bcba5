#pragma once

#include "engine/routines/Routine.h"

namespace HLV {

/// Shared wait objects for routines, one for each exact value ever asked for.
class WaitForSecondsLibrary {
public:
    static const engine::WaitForSeconds& GetWaitForSeconds(float seconds);
    /// The time of one frame at that rate.
    static const engine::WaitForSeconds& GetWaitForSecondsFrame(int framerate);
    /// At the application's target frame rate.
    static const engine::WaitForSeconds& GetWaitForSecondsFrame();
    static const engine::EndOfFrame& GetWaitForEndOfFrame();
};

} // namespace HLV
