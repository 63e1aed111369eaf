/*
 * Sends the arena requests and puts their replies into the model store. Each request picks an
 * entry, a payload and a reply handler and goes through one of two send helpers; the handler later
 * cuts the reply by an entry name of its own, which must be the one the request was sent with. The
 * combat id links the calls: the create reply is stored, and the lobby poll and the abandon
 * request read the id back from it, so a create has to be answered before they carry one.
 */
#include "control/arena/ArenaCommand.h"

#include <memory>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"

namespace {

constexpr bool HEX_COUNTS = true;

// Copies the reply into the record the property holds and assigns it again, which raises the
// property's event.
template <typename R>
void fillRecord(const char* entryName, const ReplyValue& reply, std::shared_ptr<R> (MainData::*get)(),
                void (MainData::*set)(std::shared_ptr<R>)) {
    // The record is taken from the property and filled in place, so whoever shares it sees the new
    // values even before the assignment raises the event.
    MainData& store = MainData::getInstance();
    std::shared_ptr<R> record = (store.*get)();
    // A lost reply takes this path as well: its empty fields are copied like received ones, so the
    // event is raised for a failure too.
    QORLogic::convertDynamicToStaticObject(GameServerSender::parse(entryName, reply, HEX_COUNTS), *record);
    (store.*set)(record);
}

// Stores the reply as a new plain field map, values as received.
void fillMap(const char* entryName, const ReplyValue& reply, void (MainData::*set)(FieldMapPtr)) {
    (MainData::getInstance().*
     set)(std::make_shared<FieldMap>(GameServerSender::parse(entryName, reply, HEX_COUNTS)));
}

// The combat id of the last create reply, exactly as received; "" before any.
std::string createdCombatId() { return MainData::getInstance().createArenaData()->textOr("combatId"); }

// Pads on the left: 150 at width 4 becomes "0150". Five digits at width 4 ask for -1 zeros and go
// out whole. The value must not be negative, as -5 would come out as "00-5"; createArenaBody
// refuses such values first.
std::string zeroFilled(int64_t value, int width) {
    const std::string digits = std::to_string(value);
    return QORLogic::createZero(width - static_cast<int>(digits.size())) + digits;
}

// Exact match of one capital letter: "a", "" and "AW" are all refused.
bool isArenaClass(const std::string& letter) {
    return letter == "A" || letter == "W" || letter == "D" || letter == "R";
}

}  // namespace

ArenaCommand::ArenaCommand() : sender_("ArenaCommand") {}

void ArenaCommand::setPost(GameServerSender::Post post) { sender_.setPost(std::move(post)); }

// Turns a member handler into the callable the sender takes, so that sent requests and the refused
// create answer by the same route.
GameServerSender::Handler ArenaCommand::bound(void (ArenaCommand::*handler)(const ReplyValue&)) {
    // The sender is a member: its handlers never outlive this command.
    return [this, handler](const ReplyValue& reply) { (this->*handler)(reply); };
}

// The entry name given here shapes only the request. The handler names its entry again when it
// cuts the reply, so change both together.
void ArenaCommand::sendToQORGameServer(const char* entryName, const std::string& payload,
                                       void (ArenaCommand::*handler)(const ReplyValue&)) {
    sender_.send(entryName, payload, bound(handler));
}

void ArenaCommand::sendToQORGameServer2(const char* entryName, const std::string& payload,
                                        void (ArenaCommand::*handler)(const ReplyValue&)) {
    sender_.send(entryName, payload, bound(handler), GameServerSender::Frame::WithoutIdentity);
}

// Stakes of 5 dragon balls, 0 crystals and 1500 gold for class "A" give "0005", "0000",
// "00000000001500" and "A": 23 characters without separators. The fields are told apart by
// position alone.
std::optional<std::string> ArenaCommand::createArenaBody(int64_t dragonBalls, int64_t crystals, int64_t gold,
                                                         const std::string& classLetter) {
    // Checked before any formatting, so a body is either complete or absent. Zero is a valid
    // stake.
    if (dragonBalls < 0 || crystals < 0 || gold < 0 || !isArenaClass(classLetter)) return std::nullopt;
    return zeroFilled(dragonBalls, DRAGON_BALL_WIDTH) + zeroFilled(crystals, CRYSTAL_WIDTH) +
           zeroFilled(gold, GOLD_WIDTH) + classLetter;
}

// ---- requests ----

void ArenaCommand::createArena(int64_t dragonBalls, int64_t crystals, int64_t gold,
                               const std::string& classLetter) {
    const std::optional<std::string> body = createArenaBody(dragonBalls, crystals, gold, classLetter);
    if (!body) {
        // A negative wager or a stray letter would shift every field after it on the wire.
        sender_.failLater(
            bound(&ArenaCommand::createArenaRespond), "createArenaData",
            "wagers must be whole numbers of 0 or more and the class \"A\", \"W\", \"D\" or \"R\"");
        // Needed: below this point body is dereferenced, and here it is empty.
        return;
    }
    sendToQORGameServer("createArenaData", *body, &ArenaCommand::createArenaRespond);
}

void ArenaCommand::getLobbyArenaInfo() {
    // The id is read from the store on each call, so a poll follows the latest create reply.
    sendToQORGameServer("getLobbyArenaInfoData", createdCombatId(), &ArenaCommand::getLobbyArenaInfoRespond);
}

// The id comes from the caller here, whereas the lobby poll and the abandon request take it from
// the stored create reply.
void ArenaCommand::startArena(const std::string& combatId) {
    sendToQORGameServer("startArenaData", combatId, &ArenaCommand::startArenaRespond);
}

void ArenaCommand::abadonArena() {
    sendToQORGameServer("abadonArenaData", createdCombatId(), &ArenaCommand::abadonArenaRespond);
}

void ArenaCommand::getArenaList() {
    sendToQORGameServer("getArenaListData", "", &ArenaCommand::getArenaListRespond);
}

void ArenaCommand::joinArena(const std::string& leaderId, const std::string& combatId) {
    // The leader's identity goes first and nothing separates it from the combat id, so the order
    // of the two matters.
    sendToQORGameServer("joinArenaData", leaderId + combatId, &ArenaCommand::joinArenaRespond);
}

void ArenaCommand::readyUncheckArena(const std::string& flag) {
    // The flag is sent as given; unlike the class letter of a create, it is not checked here.
    sendToQORGameServer("readyUncheckArenaData", flag, &ArenaCommand::readyUncheckArenaRespond);
}

void ArenaCommand::kickFromArena(const std::string& realmPlayerId) {
    // Uses the entry of abadonArena but a handler of its own: through abadonArenaRespond the reply
    // would land in abadonArenaData and raise its event, as if the player himself had left.
    sendToQORGameServer2("abadonArenaData", realmPlayerId, &ArenaCommand::kickFromArenaRespond);
}

// ---- replies ----

void ArenaCommand::createArenaRespond(const ReplyValue& reply) {
    // This also sets the id that createdCombatId hands out. Each create reply replaces the whole
    // map, so after a failed create the id is empty again.
    fillMap("createArenaData", reply, &MainData::setCreateArenaData);
}

void ArenaCommand::getLobbyArenaInfoRespond(const ReplyValue& reply) {
    fillRecord("getLobbyArenaInfoData", reply, &MainData::getLobbyArenaInfoData,
               &MainData::setGetLobbyArenaInfoData);
}

void ArenaCommand::startArenaRespond(const ReplyValue& reply) {
    fillMap("startArenaData", reply, &MainData::setStartArenaData);
}

void ArenaCommand::abadonArenaRespond(const ReplyValue& reply) {
    fillMap("abadonArenaData", reply, &MainData::setAbadonArenaData);
}

void ArenaCommand::getArenaListRespond(const ReplyValue& reply) {
    fillRecord("getArenaListData", reply, &MainData::getArenaListData, &MainData::setGetArenaListData);
}

void ArenaCommand::joinArenaRespond(const ReplyValue& reply) {
    fillMap("joinArenaData", reply, &MainData::setJoinArenaData);
}

void ArenaCommand::readyUncheckArenaRespond(const ReplyValue& reply) {
    fillMap("readyUncheckArenaData", reply, &MainData::setReadyUncheckArenaData);
}

void ArenaCommand::kickFromArenaRespond(const ReplyValue& reply) {
    // Read and dropped: the member leaves the roster with a later lobby poll.
    (void)GameServerSender::parse("abadonArenaData", reply, HEX_COUNTS);
}
