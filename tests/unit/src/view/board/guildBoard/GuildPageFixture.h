// GuildPageFixture: the guild page and its editors with the shipped art and start-up document, on a
// stage holding the window layer, with the registry's guild command posting into the recorder of
// GuildFixture: tests answer the frames the views sent with replies cut to the entries' layouts, so
// the records carry the numbers and guilds the command gives them. The player (Aldric) is in guild
// SG100201 "The Wardens" unless a test changes the character summary.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "model/home/HomeData.h"
#include "platform/display/Stage.h"
#include "unit/src/control/guild/GuildFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/guildBoard/UpdateGuildInfoWindow.h"
#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

class GuildPageFixture : public GuildFixture {
  protected:
    static constexpr const char* kOwnGuild = "SG100201";
    static constexpr const char* kOtherGuild = "SG100045";

    void SetUp() override {
        GuildFixture::SetUp();
        UpdateGuildInfoWindow::stopAwaiting();
        auto home = store().homeData();
        home->realmGuildId = std::string(kOwnGuild);
        home->guildName = std::string("The Wardens");
        ShippedArt::use({"foundation.xml", "windows.xml", "guildpage.xml"});
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->addChild(WindowLayer::getInstance());
        MainCommand::getInstance().guildCommand->setPost(
            [this](const std::string& address, const std::string& frame, CommandSender::Handler cb) {
                sent.push_back({address, frame, std::move(cb)});
            });
    }
    void TearDown() override {
        stage->removeChildren();
        MainCommand::getInstance().guildCommand->setPost({});
        WindowLayer::resetForTests();
        UpdateGuildInfoWindow::stopAwaiting();
        ArtLibrary::resetProvider();
        GuildFixture::TearDown();
    }

    // The frames sent to an entry's address, oldest first.
    std::vector<Sent*> sentTo(const std::string& entryName) {
        const std::string link = CommandSender::entry(entryName).requestLink();
        std::vector<Sent*> found;
        for (auto& s : sent)
            if (s.address.size() >= link.size() &&
                s.address.compare(s.address.size() - link.size(), link.size(), link) == 0)
                found.push_back(&s);
        return found;
    }
    // The payload of a frame: what follows its head (command id, time stamp, hash, length, realm,
    // character).
    static std::string payloadOf(const Sent& s) {
        const size_t head = 3 + 8 + 3 + 4 + 3 + 10;
        return s.frame.size() > head ? s.frame.substr(head) : std::string();
    }
    // Answers the last frame sent to the entry.
    void answerLast(const std::string& entryName, const std::string& text) {
        auto frames = sentTo(entryName);
        ASSERT_FALSE(frames.empty()) << "nothing was sent to " << entryName;
        frames.back()->reply(ReplyValue::reply(text));
    }

    // A page-info reply for the last page-info request.
    void pageInfo(const std::string& guildId, const std::string& name, const std::string& description = "",
                  const std::string& admin = "N") {
        answerLast("guildPageInfoData", reply("guildPageInfoData", "0",
                                              {{"realmGuildID", guildId},
                                               {"guildName", name},
                                               {"description", description},
                                               {"playerAllowToAdmin", admin}}));
    }
    // An announcement-read reply for the last read.
    void announcement(const std::string& code, const std::string& message) {
        const std::string xml =
            "<?xml version=\"1.0\"?><messages><msg value=\"" + message + "\"/></messages>";
        answerLast("announcementData", reply("announcementData", code, {{"allMessageXML", xml}}));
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

    void tap(const qor::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->tickFrame();
    }

    std::shared_ptr<qor::Stage> stage;
};
