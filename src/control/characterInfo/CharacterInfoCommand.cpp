/*
 * Asks the game server for the profile with its bag and for the recovery state, and decides what
 * each reply may change in the model store. A profile request remembers the last good record,
 * empties the store and sends; its reply either fills the record now held or brings the remembered
 * one back. The session number and the awaited record travel with the request, so a late failure
 * can tell whether it still matters. Recovery replies fill the held record in place and need no
 * such fallback.
 */
#include "control/characterInfo/CharacterInfoCommand.h"

#include "control/MainCommand.h"
#include "control/downloadItem/DownLoadItemCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/home/RecoveryData.h"
#include "platform/core/Log.h"
#include "request/MainRequest.h"

namespace {

// Why a reply cannot be taken as it is ("" when it can).
std::string faultOf(const DataConfigEntry& entry, const ReplyValue& reply, std::string& code) {
    // The order matters: the text is read only after the reply is known to have arrived and to
    // cover the entry's fixed fields. On those two early exits code stays as the caller passed it,
    // here empty.
    if (reply.isIOError()) return "was lost (the game server did not answer)";
    if (!CommandSender::coversFixedFields(entry, reply.text)) return "is cut short";
    code = QORLogic::removeWhiteSpace(entry.parse(reply.text).textOr("respond", ""));
    if (code.size() != 1) return "carries no reply code";
    return {};
}

}  // namespace

std::string CharacterInfoCommand::profileAndInventoryFrame() {
    return CommandSender::playerFrame(CommandSender::entry(PROFILE_ENTRY).commandId());
}

std::string CharacterInfoCommand::recoveryFrame() {
    return CommandSender::playerFrame(CommandSender::entry(RECOVERY_ENTRY).commandId());
}

bool CharacterInfoCommand::isPending(const std::string& entryName) const { return sender_.isPending(entryName); }

void CharacterInfoCommand::cancelPendingBagPictureRequests() {
    // The bag run's own request (details or download id) is stopped with the run.
    MainCommand::getInstance().downloadItemCommand->stopInventoryItemLoad();
    MainData& store = MainData::getInstance();
    const auto pending = store.allInventoryItemRequest();
    for (const std::shared_ptr<MainRequest>& request : *pending) {
        if (request) request->onStopRequest();
    }
    store.setAllInventoryItemRequest(nullptr);
}

void CharacterInfoCommand::getProfileAndInventory() {
    MainData& store = MainData::getInstance();
    store.setCountLoadInventoryComplete(0);
    const auto previous = store.profileAndInventoryData();
    // The record must be kept before the store is emptied below. A second request sent while the
    // first is unanswered finds an empty record here, whose code is not "0", and so leaves the
    // earlier good one in place.
    if (previous->respond().value_or("") == "0") {
        lastGoodProfile_ = previous;
        lastGoodSession_ = sender_.session();
    }
    store.setProfileAndInventoryData(nullptr);
    store.setInventoryItems(nullptr);
    cancelPendingBagPictureRequests();
    // The empty record readers get from now on; the reply fills it.
    const auto awaiting = store.profileAndInventoryData();
    const uint64_t session = sender_.session();
    sender_.post(CommandSender::gameServerAddress() + CommandSender::entry(PROFILE_ENTRY).requestLink(),
                 profileAndInventoryFrame(),
                 [this, awaiting, session](const ReplyValue& reply) {
                     onProfileAndInventoryRespond(reply, awaiting, session);
                 },
                 PROFILE_ENTRY);
}

void CharacterInfoCommand::onProfileAndInventoryRespond(const ReplyValue& reply,
                                                        const std::shared_ptr<ProfileAndInventoryData>& awaiting,
                                                        uint64_t session) {
    MainData& store = MainData::getInstance();
    if (session != sender_.session()) {
        // The store was emptied for the next sign-in: an earlier character's bag must not reach it.
        qor::logWarn("CharacterInfoCommand: a profile reply of an earlier session arrived; ignored");
        return;
    }
    const DataConfigEntry entry = CommandSender::entry(PROFILE_ENTRY);
    std::string code;
    const std::string fault = faultOf(entry, reply, code);
    // Both codes deliver a record to the screens just as "0" does, but getProfileAndInventory will
    // not keep it as the fallback, because its code is not "0".
    const bool accountInUse = code == "L" || code == "H";
    if (fault.empty() && (code == "0" || accountInUse)) {
        std::shared_ptr<ProfileAndInventoryData> record = store.profileAndInventoryData();
        QORLogic::convertDynamicToStaticObject(entry.parse(reply.text), *record);
        store.setProfileAndInventoryData(record);
        return;
    }
    qor::logWarn("CharacterInfoCommand: the profile reply ", fault.empty() ? "has the code " + code : fault,
                 "; the previous statistics stay shown (ask again when the game server answers)");
    // The records are compared by address, not by content. If request A is followed by B and A
    // then fails, the store holds B's record, so A's failure changes nothing.
    if (store.profileAndInventoryData() != awaiting) return;  // a newer request decides
    if (lastGoodProfile_ && lastGoodSession_ == session) {
        store.setProfileAndInventoryData(lastGoodProfile_);
        return;
    }
    // Nothing earlier to show: an empty record (no statistics, no bag) with the failure's code.
    awaiting->setRespond(code);
    store.setProfileAndInventoryData(awaiting);
}

void CharacterInfoCommand::getRecoveryInfo() {
    const DataConfigEntry entry = CommandSender::entry(RECOVERY_ENTRY);
    sender_.postOnce(RECOVERY_ENTRY, CommandSender::gameServerAddress() + entry.requestLink(), recoveryFrame(),
                     [this](const ReplyValue& reply) { onRecoveryInfoRespond(reply); });
}

void CharacterInfoCommand::onRecoveryInfoRespond(const ReplyValue& reply) {
    const DataConfigEntry entry = CommandSender::entry(RECOVERY_ENTRY);
    std::string code;
    const std::string fault = faultOf(entry, reply, code);
    // A code other than "0" passes too as long as it is one character long, and the reply's fields
    // are then copied below.
    if (!fault.empty()) {
        qor::logWarn("CharacterInfoCommand: the recovery reply ", fault,
                     "; health and energy stay as they were until the next poll");
        return;
    }
    MainData& store = MainData::getInstance();
    std::shared_ptr<RecoveryData> record = store.recoveryData();
    QORLogic::convertDynamicToStaticObject(entry.parse(reply.text), *record);
    store.setRecoveryData(record);
}
