/*
 * Builds player frames and posts them for an owner whose name heads the log line. Requests leave
 * through post, which wraps the handler so that it runs only while the sender lives; postOnce adds
 * a limit of one fresh request per kind, kept in pending_, which isPending reads as well. Settings
 * and sign-in values are fetched from MainData at each call, so they follow the current sign-in.
 */
#include "control/game/CommandSender.h"

#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "request/MainRequest.h"
#include "view/screen/HomeScreenEvents.h"

#include <pugixml.hpp>

CommandSender::CommandSender(std::string owner)
    : owner_(std::move(owner)), self_(std::make_shared<CommandSender*>(this)) {
    logoutSub_ = MainData::getInstance().subscribe(HomeScreenEvents::ON_LOGOUT, [this](qor::Event&) { ++session_; });
}

CommandSender::~CommandSender() { *self_ = nullptr; }

DataConfigEntry CommandSender::entry(std::string_view name) {
    auto doc = MainData::getInstance().init();
    return DataConfigEntry::read(doc ? doc->document_element() : pugi::xml_node(), name);
}

std::string CommandSender::gameServerAddress() {
    return QORLogic::removeWhiteSpace(MainData::getInstance().loginData()->gameServerAddress.value_or(""));
}

std::string CommandSender::chatServerAddress() {
    return QORLogic::removeWhiteSpace(MainData::getInstance().loginData()->chatServerAddress.value_or(""));
}

std::string CommandSender::playerFrame(const std::string& commandId, const std::string& payload) {
    const auto login = MainData::getInstance().loginData();
    RequestFrame frame;
    frame.commandId = commandId;
    frame.payload = payload;
    frame.realmId = login->realmId.value_or("");
    frame.pCharId = login->pCharId.value_or("");
    frame.hashKey = login->hashKey.value_or("");
    return frame.build();
}

std::shared_ptr<MainRequest> CommandSender::post(const std::string& address, const std::string& body,
                                                 Handler handler, const char* what) {
    // Only logged: the request is still handed on below, and the handler is not called from here.
    if (address.empty() || address == "http://") {
        qor::logError(owner_, ": ", what, " has no server address (sign in first, or check the request link ",
                      "in the start-up document); it fails as a lost request");
    }
    std::weak_ptr<CommandSender*> weak = self_;
    Handler guarded = [weak, handler = std::move(handler)](const ReplyValue& reply) {
        auto self = weak.lock();
        if (self && *self && handler) handler(reply);
    };
    // With post_ set there is no request object, so callers must expect a null result.
    if (post_) {
        post_(address, body, std::move(guarded));
        return nullptr;
    }
    auto request = std::make_shared<MainRequest>();
    request->sendRequest_Post(address, body, std::move(guarded));
    return request;
}

bool CommandSender::postOnce(const std::string& kind, const std::string& address, const std::string& body,
                             Handler handler) {
    const int64_t now = qor::EventLoop::main().nowMs();
    // An entry aged STALE_MS or more no longer blocks; the new request overwrites it.
    if (auto it = pending_.find(kind); it != pending_.end() && now - it->second.sentAtMs < STALE_MS) return false;
    const uint64_t number = nextNumber_++;
    // Recorded before posting, so that a reply delivered during post already finds its entry to
    // erase. The number protects a successor: if request 4 goes stale and 5 replaces it, a late
    // reply to 4 leaves the entry of 5 in place.
    pending_[kind] = {number, now};
    post(address, body,
         [this, kind, number, handler = std::move(handler)](const ReplyValue& reply) {
             // Runs only while this sender lives (post checks it).
             if (auto it = pending_.find(kind); it != pending_.end() && it->second.number == number) pending_.erase(it);
             // Called after the entry is erased, so the handler can send the same kind again at
             // once.
             handler(reply);
         },
         kind.c_str());
    return true;
}

// Also matches refined kinds: "buy" covers "buy|12" but not "buyer", because the bar is part of
// the compared prefix.
bool CommandSender::isPending(const std::string& kind) const {
    const int64_t now = qor::EventLoop::main().nowMs();
    const std::string refined = kind + "|";
    for (const auto& [pendingKind, pending] : pending_) {
        const bool same = pendingKind == kind || pendingKind.compare(0, refined.size(), refined) == 0;
        if (same && now - pending.sentAtMs < STALE_MS) return true;
    }
    return false;
}

// Adds up widths until a name with a dot or a width of 1000 ends the fixed part. Widths 2, 10,
// 1000 give 12, so a text of length 12 passes and one of 11 does not. With no fixed field the sum
// is 0 and even an empty text passes.
bool CommandSender::coversFixedFields(const DataConfigEntry& entry, const std::string& text) {
    int64_t fixed = 0;
    const auto& widths = entry.lengthArray();
    const auto& names = entry.varNameArray();
    for (size_t i = 0; i < widths.size() && i < names.size(); ++i) {
        if (names[i].find('.') != std::string::npos) break;
        const int64_t width = std::atoll(widths[i].c_str());
        if (width == 1000) break;
        fixed += width;
    }
    return QORLogic::textLength(text) >= fixed;
}
