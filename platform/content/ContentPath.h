// ContentPath: addresses of content: turns the content path (a folder, relative or absolute, or
// an http(s):// or file:// address) into an address the HTTP client can fetch, and resolves the
// relative paths that documents and modules name so that they never leave the content folder.
// Plain functions; main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qor {

class ContentPath {
public:
    // An http://, https:// or file:// address is kept; a file path becomes a file:// address
    // (a relative one against the working directory), percent-encoded where needed.
    static std::string toUrl(std::string_view pathOrUrl);
    // The folder of an address: everything up to and including the last '/' before any query.
    static std::string directoryOf(std::string_view url);
    // The address without its query or fragment.
    static std::string withoutQuery(std::string_view url);
    // The last path segment of an address, without the query ("windows.xml").
    static std::string fileNameOf(std::string_view url);
    // The local file path of a file:// address (percent-decoded); none for other addresses.
    static std::optional<std::string> localPath(std::string_view url);

    // folderUrl + relative, normalised, when relative is a plain relative path (letters, digits,
    // '.', '_', '-', ' ' and '/', no empty, absolute or scheme part) that stays inside rootUrl
    // (folderUrl must lie inside rootUrl). None, and no address, otherwise.
    static std::optional<std::string> resolve(std::string_view folderUrl, std::string_view relative,
                                              std::string_view rootUrl);
};

}  // namespace qor
