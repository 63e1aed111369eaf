// ItemPictureCache: reading item pictures back from the local picture tables. The first row of a
// lookup is used when its Base64 text is well formed and holds a PNG no larger than the picture
// limit; a row that is not is removed (so that the next download can be stored in its place) and
// the lookup counts as having found nothing. A stored picture that passes those checks but does
// not decode falls back to the download as well. Stateless. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "logic/FieldMap.h"
#include "sqlite/SQLiteCommands.h"

class ImageLoader;

class ItemPictureCache {
public:
    enum class Table { bigItems, items };

    // The ids a fallback download needs.
    struct Download {
        std::string itemId;
        std::string itemTempId;
        std::string itemDownloadId;
    };

    ItemPictureCache() = delete;

    // A picture read back: its row and its bytes.
    struct Stored {
        std::string rowId;
        std::string bytes;
    };

    // The picture of the first row of the lookup, or none (the row is then removed when it was
    // unreadable).
    static std::optional<Stored> take(const std::optional<SQLResult>& result, Table table);
    // A new loader fed with the stored bytes. Should they not decode, the row is removed and the
    // picture downloaded into the same loader (and stored afresh).
    static std::shared_ptr<ImageLoader> show(Stored stored, Table table, const Download& fallback);
    // Starts the download of the picture of that table into a new loader (or into loader).
    static std::shared_ptr<ImageLoader> download(Table table, const Download& ids, const FieldMap* itemInfo = nullptr,
                                                 std::shared_ptr<ImageLoader> loader = nullptr);

    // Whether the text is padded Base64 of the standard alphabet.
    static bool isWellFormedBase64(const std::string& text);
};
