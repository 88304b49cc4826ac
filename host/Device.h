#pragma once

#include <string>

// What the desktop knows about itself.
namespace host {

/// The English name of the locale's country, such as "Indonesia" for id_ID.UTF-8. Empty when the locale names none.
std::string countryOfLocale();

/// Whether any network but the loopback is connected. Nothing is sent to find out.
bool isNetworkUp();

} // namespace host
