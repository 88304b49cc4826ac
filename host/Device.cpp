/*
 * Finds the country from the locale's environment variables and a list of countries, and the
 * network's state from the system's own table of interfaces. Both are read afresh at each call.
 */
#include "host/Device.h"

#include "engine/base/Handle.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

namespace host {
namespace {

using namespace engine;

/// The locale that addresses are written by, in the form language_COUNTRY.encoding.
std::string_view localeName() {
    // The first variable that is not empty wins, even if it names no country: LC_ALL=C hides
    // LANG=id_ID.UTF-8.
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"})
        if (const char* name = std::getenv(variable); name && *name)
            return name;
    return {};
}

} // namespace

std::string countryOfLocale() {
    const std::string_view locale = localeName();
    const auto underscore = locale.find('_');
    if (underscore == locale.npos)
        return {};
    const auto countries = json::parse(readFile(ZELVORIN_COUNTRY_LIST).value_or(""));
    // For id_ID.UTF-8 the underscore is at 2, so the two letters from 3 on, "ID", are looked up.
    for (const json::Value& country : json::array(countries, "3166-1"))
        if (json::text(country, "alpha_2") == locale.substr(underscore + 1, 2))
            return json::text(country, "name").value_or("");
    return {};
}

bool isNetworkUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const Handle<ifaddrs, freeifaddrs> owner(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address, and then the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace host
