// UrlForLog: an address as log lines may show it. The query and the fragment can carry a player's
// credentials (the forum's usr and pwd, for one) and a user part can hold a password, so both are
// cut: the scheme, host, port and path stay, enough to tell which request failed. Main thread only.
#pragma once
#include <string>
#include <string_view>

namespace qor {

std::string urlForLog(std::string_view url);

}  // namespace qor
