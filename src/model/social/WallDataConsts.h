// WallDataConsts: the class-wide texts of the wall: the notifications of the wall requests (raised on
// the model store), the row's delete request, the question before a delete, and DELETE, which passed
// as the flag of the generic frame leaves the target id out of it. Main thread only.
#pragma once
#include <string>

struct WallDataConsts {
    // A wall reply has been read into the wall store.
    static constexpr const char* GET_ALL_MESSAGE_IN_WALL_RESPOND = "onGetAllMessageInWallRespond";
    // The server accepted a post.
    static constexpr const char* POST_MESSAGE_COMPLETE = "PostMessageComplete";
    // The server refused a post: a WallMessageEvent carrying the reason text.
    static constexpr const char* POST_MESSAGE_FAIL = "PostMessageFail";
    // The reply to a block request arrived: a WallMessageEvent carrying the reply code ("0": blocked).
    static constexpr const char* ADD_AN_USER_TO_BLACK_LIST = "onAddAnUserToBlackList";
    // A blacklist reply has been read.
    static constexpr const char* GET_LIST_OF_BLACK_LIST_COMPLETE = "getListofBlackListComplete";
    // The reply to an unblock request arrived: a WallMessageEvent carrying the reply code; on "0" the
    // entry is gone.
    static constexpr const char* REMOVE_AN_USER_TO_BLACK_LIST = "onRemoveAnUserToBlackList";
    // A row's Delete button: a WallMessageEvent carrying the message id, raised on the row.
    static constexpr const char* DELETE_MESSAGE_IN_WALL_CLICK = "DeleteMessageInWallClick";
    static constexpr const char* DELETE_MESSAGE_TEXT = "Do you want to delete this message?";

    // A variable, though nothing changes it.
    static inline std::string DELETE = "Delete";
};
