#include "control/game/GameCommand.h"

#include <pugixml.hpp>
#include <random>

#include "logic/DataConfigEntry.h"
#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"
#include "platform/social/SocialNetwork.h"
#include "request/MainRequest.h"
#include "view/window/WindowLayer.h"

namespace {

pugi::xml_node initRoot() {
    auto doc = MainData::getInstance().init();
    return doc ? doc->document_element() : pugi::xml_node();
}

std::string initText(const char* key) {
    return QORLogic::removeWhiteSpace(qor::Xml::childText(initRoot(), key));
}

DataConfigEntry entryNamed(const std::string& name) { return DataConfigEntry::read(initRoot(), name); }

// A launch value as it travels inside its tag: "null" when it was never given.
std::string launchValue(const Text& value) { return value.value_or("null"); }

std::string cookieName() { return initText("cookieName"); }

void closeAllWindows() { WindowLayer::getInstance()->closeAllWindow(); }

void showNotice(const std::string& text) { WindowLayer::getInstance()->openAlertWindow(text); }

}  // namespace

GameCommand::GameCommand() : self_(std::make_shared<GameCommand*>(this)) {}

GameCommand::~GameCommand() { *self_ = nullptr; }

void GameCommand::setRandomPick(RandomPick pick) { pick_ = std::move(pick); }

std::string GameCommand::serverLocation() { return initText("serverLocation"); }

bool GameCommand::isDecimalCode(const std::string& code) {
    if (code.empty()) return false;
    for (char c : code) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string GameCommand::noticeFor(const std::string& group, const std::string& code) {
    pugi::xml_node alert = qor::Xml::child(initRoot(), "gameDescription/window/alertWindow");
    pugi::xml_node text = alert.child(group.c_str()).child(("respond" + code).c_str());
    if (!text) {
        qor::logWarn("GameCommand: no notice gameDescription.window.alertWindow.", group, ".respond", code,
                     " in the start-up document; showing an empty notice. Add the text to init.xml");
    }
    return text.child_value();
}

int GameCommand::pickIndex(int count) const {
    if (pick_) return pick_(count);
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

std::string GameCommand::chooseLoginDomain() const {
    const std::string location = serverLocation();
    if (location == "US") return initText("domainUS");
    const std::string key = "domain" + location + (pickIndex(2) == 0 ? "1" : "2");
    return initText(key.c_str());
}

std::string GameCommand::socialTags(bool authFirst) {
    MainData& store = MainData::getInstance();
    const std::string auth = std::string("<AuthCode>") + AUTH_CODE + "</AuthCode>";
    const std::string rest = "<AccessToken>" + launchValue(store.accessToken()) + "</AccessToken>" +
                             "<ExpirySec>" + launchValue(store.expireDate()) + "</ExpirySec>" + "<FUDID>" +
                             launchValue(store.uId()) + "</FUDID>";
    return authFirst ? auth + rest : rest + auth;
}

// ---- frames ----

std::string GameCommand::webSignInFrame(const SignInInput& input, const std::string& timeStamp) const {
    const std::string location = serverLocation();
    const bool us = location == "US";
    const DataConfigEntry entry = entryNamed("loginData" + location);
    std::string body = QORLogic::convertStringToHash(input.password);
    if (!us) body += initText("versionCode");
    body += FIXED_TEXT;
    body += input.emailAddress;
    return RequestFrame::assemble(entry.commandId(), timeStamp, us ? "" : SIGN_IN_HASH, body);
}

std::string GameCommand::socialSignInFrame(const SignInInput& input, const std::string& timeStamp) const {
    const DataConfigEntry entry = entryNamed("signInData");
    const std::string body =
        QORLogic::convertStringToHash(input.password) + FIXED_TEXT + input.emailAddress + socialTags(true);
    return RequestFrame::assemble(entry.commandId(), timeStamp, "", body);
}

std::string GameCommand::facebookLoginFrame(const std::string& timeStamp) const {
    const DataConfigEntry entry = entryNamed("loginFacebookData");
    return RequestFrame::assemble(entry.commandId(), timeStamp, "", FACEBOOK_FIXED_TEXT + socialTags(false));
}

std::string GameCommand::webRegistrationFrame(const RegistrationInput& in,
                                              const std::string& timeStamp) const {
    const std::string location = serverLocation();
    const bool us = location == "US";
    const DataConfigEntry entry = entryNamed("registingData" + location);
    const std::string digest = QORLogic::convertStringToHash(in.password);
    std::string body;
    if (us) {
        body = FIXED_TEXT + in.charName + digest + in.emailAddress + in.gender + in.race + in.classType;
    } else {
        body = initText("versionCode") + in.charName + in.gender + in.race + in.classType + FIXED_TEXT +
               digest + in.emailAddress;
    }
    return RequestFrame::assemble(entry.commandId(), timeStamp, us ? "" : SIGN_IN_HASH, body);
}

std::string GameCommand::socialRegistrationFrame(const RegistrationInput& in,
                                                 const std::string& timeStamp) const {
    const DataConfigEntry entry = entryNamed("registingFacebookData");
    const std::string body = FIXED_TEXT + in.charName + QORLogic::convertStringToHash(in.password) +
                             in.emailAddress + in.gender + in.race + in.classType + socialTags(true);
    return RequestFrame::assemble(entry.commandId(), timeStamp, "", body);
}

// ---- sending ----

void GameCommand::post(const std::string& address, const std::string& frame,
                       void (GameCommand::*handler)(const ReplyValue&), const char* what) {
    if (address.empty()) {
        qor::logError("GameCommand: ", what,
                      " has no server address (check the login domains and request links ",
                      "of the start-up document); reporting it as a failed request");
    }
    std::weak_ptr<GameCommand*> weak = self_;
    MainRequest request;
    request.sendRequest_Post(address, frame, [weak, handler](const ReplyValue& reply) {
        auto self = weak.lock();
        if (self && *self) ((*self)->*handler)(reply);
    });
    // The request goes on by itself; nothing here needs to stop it.
}

void GameCommand::onSignInWeb(const SignInInput& input) {
    closeAllWindows();
    WindowLayer::getInstance()->openLoadingWindow();
    const std::string location = serverLocation();
    const std::string address = chooseLoginDomain() + entryNamed("loginData" + location).requestLink();
    const std::string frame = webSignInFrame(input, QORLogic::getTimeStampByHex());
    // Saved before the request goes out, whatever the reply will be.
    QORLogic::onSavedInformation(cookieName(), {input.emailAddress, input.password});
    post(address, frame, &GameCommand::onSignInWebRespond, "the sign-in");
}

void GameCommand::onSignIn(const SignInInput& input) {
    closeAllWindows();
    WindowLayer::getInstance()->openLoadingWindow();
    const std::string address = entryNamed("signInData").requestLink();
    const std::string frame = socialSignInFrame(input, QORLogic::getTimeStampByHex());
    QORLogic::onSavedInformation(cookieName(), {input.emailAddress, input.password});
    post(address, frame, &GameCommand::onSignInRespond, "the social sign-in");
}

void GameCommand::initFaceBook() {
    MainData& store = MainData::getInstance();
    // The social network's picture service gives the address (qor::SocialNetwork).
    store.setAvatar(qor::SocialNetwork::current().profilePictureAddress(launchValue(store.uId())));
    loginToServerByFacebook();
}

void GameCommand::loginToServerByFacebook() {
    closeAllWindows();
    WindowLayer::getInstance()->openLoadingWindow();
    const std::vector<std::string> links =
        DataConfigEntry::splitList(entryNamed("loginFacebookData").requestLink());
    std::string address;
    if (!links.empty()) {
        const int which = links.size() > 1 ? pickIndex(static_cast<int>(links.size())) : 0;
        address = links[static_cast<size_t>(which) % links.size()];
    }
    post(address, facebookLoginFrame(QORLogic::getTimeStampByHex()), &GameCommand::onLoginRespond,
         "the automatic social sign-in");
}

void GameCommand::registCharacterWeb(const RegistrationInput& input) {
    closeAllWindows();
    WindowLayer::getInstance()->openLoadingWindow();
    const std::string location = serverLocation();
    const std::string address = chooseLoginDomain() + entryNamed("registingData" + location).requestLink();
    const std::string frame = webRegistrationFrame(input, QORLogic::getTimeStampByHex());
    QORLogic::onSavedInformation(cookieName(), {input.emailAddress, input.password});
    post(address, frame, &GameCommand::onRegistWebRespond, "the registration");
}

void GameCommand::registCharacter(const RegistrationInput& input) {
    closeAllWindows();
    WindowLayer::getInstance()->openLoadingWindow();
    const std::string address = entryNamed("registingFacebookData").requestLink();
    const std::string frame = socialRegistrationFrame(input, QORLogic::getTimeStampByHex());
    QORLogic::onSavedInformation(cookieName(), {input.emailAddress, input.password});
    post(address, frame, &GameCommand::onRegistRespond, "the social registration");
}

// ---- replies ----

void GameCommand::fillLoginData(const FieldMap& reply) {
    MainData& store = MainData::getInstance();
    std::shared_ptr<LoginData> record = store.loginData();
    QORLogic::convertDynamicToStaticObject(reply, *record);
    for (Text* address : {&record->gameServerAddress, &record->downloadServerAddress,
                          &record->chatServerAddress, &record->forumServerAddress}) {
        *address = "http://" + address->value_or("");
    }
    store.setLoginData(record);
}

void GameCommand::handleSignInReply(const ReplyValue& reply, const std::string& entryName,
                                    const std::string& noticeGroup) {
    if (reply.isIOError()) {
        closeAllWindows();
        showNotice(SERVER_NOT_RESPONDING);
        return;
    }
    const FieldMap fields = entryNamed(entryName).parse(reply.text);
    const std::string code = QORLogic::removeWhiteSpace(fields.textOr("respond", ""));
    if (code == "0") {
        fillLoginData(fields);
        closeAllWindows();
        return;
    }
    closeAllWindows();
    showNotice(isDecimalCode(code) ? noticeFor(noticeGroup, code) : SERVER_NOT_RESPONDING);
}

void GameCommand::onSignInWebRespond(const ReplyValue& reply) {
    const std::string location = serverLocation();
    handleSignInReply(reply, "loginData" + location, "signIn" + location);
}

void GameCommand::onSignInRespond(const ReplyValue& reply) {
    handleSignInReply(reply, "signInData", "signIn");
}

void GameCommand::onLoginRespond(const ReplyValue& reply) {
    closeAllWindows();
    if (reply.isIOError()) {
        // A lost reply carries no code the shell acts on; say so instead of leaving the loading
        // screen without a word.
        showNotice(SERVER_NOT_RESPONDING);
        return;
    }
    fillLoginData(entryNamed("loginFacebookData").parse(reply.text));
}

void GameCommand::onRegistWebRespond(const ReplyValue& reply) {
    closeAllWindows();
    if (reply.isIOError()) {
        showNotice(SERVER_NOT_RESPONDING);
        return;
    }
    const std::string location = serverLocation();
    const FieldMap fields = entryNamed("registingData" + location).parse(reply.text);
    const std::string code = QORLogic::removeWhiteSpace(fields.textOr("respond", ""));
    if (code != "0") {
        // A reply without a code is no answer at all: say so rather than show an empty notice.
        showNotice(code.empty() ? SERVER_NOT_RESPONDING : noticeFor("register" + location, code));
        return;
    }
    if (location == "US") {
        fillLoginData(fields);
        return;
    }
    const QORLogic::SavedInformation saved = QORLogic::getSavedInformation(cookieName());
    onSignInWeb({saved.emailAddress, saved.password});
}

void GameCommand::onRegistRespond(const ReplyValue& reply) {
    closeAllWindows();
    if (reply.isIOError()) {
        showNotice(SERVER_NOT_RESPONDING);
        return;
    }
    const FieldMap fields = entryNamed("registingFacebookData").parse(reply.text);
    const std::string code = QORLogic::removeWhiteSpace(fields.textOr("respond", ""));
    if (code == "0") {
        fillLoginData(fields);
        closeAllWindows();
        return;
    }
    showNotice(code.empty() ? SERVER_NOT_RESPONDING : noticeFor("register", code));
}
