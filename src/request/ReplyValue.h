// ReplyValue: what a transport callback receives: the reply text, or the I/O-error record
// (status "IO_ERROR"). Handlers that need text test isIOError(); one that reads the record as
// text gets empty text, which parses as no valid reply. Plain value.
#pragma once
#include <string>

struct ReplyValue {
    static constexpr const char* IO_ERROR = "IO_ERROR";
    static constexpr const char* IO_ERROR_DESCRIPTION = "link bị sai rùi";

    // The reply body (UTF-8 text); empty for the I/O-error record.
    std::string text;
    // "IO_ERROR" for the I/O-error record; empty for a reply.
    std::string status;
    std::string description;

    bool isIOError() const { return status == IO_ERROR; }

    static ReplyValue reply(std::string body) {
        ReplyValue v;
        v.text = std::move(body);
        return v;
    }
    static ReplyValue ioError() {
        ReplyValue v;
        v.status = IO_ERROR;
        v.description = IO_ERROR_DESCRIPTION;
        return v;
    }
};
