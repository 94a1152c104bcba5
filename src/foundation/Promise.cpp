/*
 * Rethrows a stored exception to read its text by type; null must not be rethrown, so it gets a
 * fixed text.
 */
#include "foundation/Promise.h"

namespace foundation {

std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
        return "No exception";
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace foundation
