/*
 * Builds addresses that are checked on construction; since each added segment makes a new `Uri`, a
 * longer address is checked again as a whole.
 */
#include "Client/Uri.h"

#include "platform/http/Origin.h"
#include "platform/url/PercentEncoding.h"

#include <stdexcept>

namespace Trimvale::Client {

Uri::Uri(std::string address) : text(std::move(address)) {
    // Tests the member, as `address` has already been moved from.
    if (!platform::Origin::Of(text))
        throw std::invalid_argument("Not a valid HTTPS address; is the service's host configured?");
}

Uri Uri::operator/(std::string_view segment) const {
    if (segment == "." || segment == "..")
        throw std::invalid_argument("An identifier in an address cannot be a dot or two");
    return Uri(text + '/' + platform::PercentEncode(segment));
}

} // namespace Trimvale::Client
