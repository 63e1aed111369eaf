// GuildListFixture: the guild board, its list and its windows with the shipped art, on a stage on
// the manual main loop holding the window layer. The registry's guild command posts to the
// recording transport of GuildFixture, so the views' requests are read back as frames and answered
// with replies cut to the shipped layouts, through the real command and records (request numbers
// included). The player is Kestrel (SG1 + 0000000005) in no guild unless a test says otherwise.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "model/home/HomeData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "unit/src/control/guild/GuildFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/guildBoard/CreateNewGuildWindow.h"
#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace guildlist {

class GuildListFixture : public GuildFixture {
  protected:
    void SetUp() override {
        GuildFixture::SetUp();
        CreateNewGuildWindow::stopAwaiting();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "guildlist.xml"});
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->addChild(WindowLayer::getInstance());
        MainCommand::getInstance().guildCommand->setPost(
            [this](const std::string& address, const std::string& frame, CommandSender::Handler cb) {
                sent.push_back({address, frame, std::move(cb)});
            });
        setGuild("", "");
    }
    void TearDown() override {
        stage->removeChildren();
        WindowLayer::resetForTests();
        CreateNewGuildWindow::stopAwaiting();
        MainCommand::getInstance().guildCommand->setPost({});
        ArtLibrary::resetProvider();
        GuildFixture::TearDown();
    }

  public:
    void setGuild(const std::string& realmGuildId, const std::string& guildName) {
        auto home = store().homeData();
        home->realmGuildId = realmGuildId;
        home->guildName = guildName;
    }

    // The frames sent for an entry, oldest first (their indices into sent).
    std::vector<size_t> framesOf(const std::string& entryName) const {
        const std::string id = CommandSender::entry(entryName).commandId();
        std::vector<size_t> out;
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i].frame.rfind(id, 0) == 0) out.push_back(i);
        return out;
    }
    size_t count(const std::string& entryName) const { return framesOf(entryName).size(); }
    // The payload of a frame: what follows the player identity.
    std::string payloadOf(size_t index) const {
        const std::string& frame = sent.at(index).frame;
        const size_t at = frame.find("SG10000000005");
        return at == std::string::npos ? std::string() : frame.substr(at + 13);
    }
    // Answers the latest frame of the entry with the text.
    void answerLatest(const std::string& entryName, const std::string& text) {
        const auto frames = framesOf(entryName);
        ASSERT_FALSE(frames.empty()) << entryName << " was not sent";
        sent[frames.back()].reply(ReplyValue::reply(text));
    }
    void answerFrame(size_t index, const std::string& text) { sent.at(index).reply(ReplyValue::reply(text)); }
    void loseLatest(const std::string& entryName) {
        const auto frames = framesOf(entryName);
        ASSERT_FALSE(frames.empty()) << entryName << " was not sent";
        sent[frames.back()].reply(ReplyValue::ioError());
    }

    // A listing reply with these guilds (names as given, padded to the wire's 30).
    static std::string listing(const std::vector<std::pair<std::string, std::string>>& guilds) {
        std::string rows;
        for (const auto& [id, name] : guilds)
            rows += QORLogic::addString(name, 30) + QORLogic::addString(id, 8);
        std::string count = std::to_string(guilds.size());
        return reply("listingGuildData", "0", {{"numGuild", std::string(3 - count.size(), '0') + count}},
                     {{"numGuild", rows}});
    }
    static std::string searchReply(const std::string& code, const std::string& guildId = "") {
        return reply("searchGuildRespondData", code,
                     {{"realmGuildID", guildId}, {"guildName", "Silver Oaks"}});
    }
    static std::string createReply(const std::string& code, const std::string& guildId = "") {
        return reply("createNewGuildData", code, {{"realmGuildID", guildId}});
    }

    void tap(const qor::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> open() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto t = std::dynamic_pointer_cast<T>(w)) found.push_back(t);
        return found;
    }
    // The notices shown, bottom first.
    std::vector<std::string> notices() const {
        std::vector<std::string> texts;
        for (const auto& alert : open<AlertWindow>())
            texts.push_back(alert->notice() ? alert->notice()->text() : "");
        return texts;
    }
    bool loadingShown() const { return !open<LoadingWindow>().empty(); }

    std::shared_ptr<qor::Stage> stage;
};

}  // namespace guildlist
