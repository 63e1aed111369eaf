// ItemRequest: one game-server request of the item-picture pipeline (the item details
// "getTempItemId" or a template's picture download id "getDownloadItemId"), in the standard frame
// of the signed-in player, cut by the entry's reply layout. Every request answers exactly once, on
// a later turn: with the reply's fields, or with no fields when the transport failed, the start-up
// document lacks the entry, or no reply came within REPLY_TIMEOUT_MS (the request is then stopped).
// A request keeps itself alive until it has answered or is stopped; its callback must not hold its
// owner strongly. Also builds the addresses of item pictures. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "logic/FieldMap.h"
#include "platform/core/EventLoop.h"
#include "request/ReplyValue.h"

class ItemRequest : public std::enable_shared_from_this<ItemRequest> {
public:
    static constexpr const char* GET_TEMP_ITEM_ID = "getTempItemId";
    static constexpr const char* GET_DOWNLOAD_ITEM_ID = "getDownloadItemId";
    static constexpr int64_t REPLY_TIMEOUT_MS = 30000;
    // Endings of the two pictures of an item.
    static constexpr const char* IMAGE_TYPE = "/image.png";
    static constexpr const char* THUMBNAIL_TYPE = "/thumbnail.png";

    // fields: the cut reply (empty on failure); succeeded: its respond is "0".
    using Reply = std::function<void(const FieldMap& fields, bool succeeded)>;
    // Posts body to address; the token it returns stops the request when released. done runs at
    // most once, on a later turn.
    using Transport = std::function<std::shared_ptr<void>(const std::string& address, const std::string& body,
                                                          std::function<void(const ReplyValue&)> done)>;

    // Sends the entry's request with the payload (sent unchanged).
    static std::shared_ptr<ItemRequest> send(const std::string& entryName, const std::string& payload, Reply reply);
    // Stops the request; its callback never runs.
    void stop();

    // Installs the transport of every request from now on and returns the one it replaces; an
    // empty transport restores the game-server request of the client.
    static Transport setTransport(Transport transport);

    // The picture address for a download id: the download server of the sign-in record, "/item/",
    // the id trimmed and percent-encoded as one path segment, and the ending. None for an id that is
    // empty once trimmed.
    static std::optional<std::string> pictureAddress(std::string_view downloadId, std::string_view ending);
    static std::optional<std::string> pictureAddress(std::string_view server, std::string_view downloadId,
                                                     std::string_view ending);

    // A field of a reply, trimmed ("" when absent).
    static std::string field(const FieldMap& fields, std::string_view name);

private:
    ItemRequest() = default;
    void start(const std::string& entryName, const std::string& payload);
    void answer(const FieldMap& fields, bool succeeded);

    Reply reply_;
    std::shared_ptr<ItemRequest> self_;
    std::shared_ptr<void> transfer_;
    qor::ScheduledCall timeout_;
    qor::ScheduledCall failure_;
};
