#include "platform/Services.h"

#include "platform/log/Log.h"

namespace platform {

Services::~Services() {
    while (!entries.empty()) {
        entries.back().withdraw();
        entries.pop_back();
    }
}

void Services::Poll() {
    // By index: a completion may provide a further service.
    for (std::size_t i = 0; i < entries.size(); ++i)
        Contain("a service", [&] { entries[i].service->Poll(); });
}

} // namespace platform
