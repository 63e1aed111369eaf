// InWarFixture: what the war board and war window tests share: the guild command fixture (the
// shipped start-up document, a signed-in player, a manual clock, fixed-width replies cut from an
// entry's layout) with the registry's guild and item commands posting into its recording, the
// shipped window, list, battle and war art on a stage under the window layer, a recording
// BattleRequests for the rows' attacks, and the page record of a guild at war.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/item/ItemCommand.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/home/HomeData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "unit/src/control/guild/GuildFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/ArtLibrary.h"
#include "view/board/BattleRequests.h"
#include "view/board/guildBoard/war/UseItemWindow.h"
#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace inwar {

inline constexpr const char* OWN_GUILD = "SG100201";
inline constexpr const char* OTHER_GUILD = "SG100203";
inline constexpr const char* WAR = "W000000007";

class RecordingBattleRequests : public BattleRequests {
  public:
    std::vector<std::string> calls;
    void attackOtherPlayer(const std::string& id) override { calls.push_back("attack:" + id); }
    void castOtherPlayer(const std::string& id) override { calls.push_back("cast:" + id); }
    void stealOtherPlayer(const std::string& id) override { calls.push_back("steal:" + id); }
};

inline void tap(const std::shared_ptr<qor::DisplayObject>& obj, const char* type = qor::MouseEvent::CLICK) {
    ASSERT_TRUE(obj);
    qor::MouseEvent e(type, true, 0, 0, 0, 0);
    obj->dispatchEvent(e);
}

}  // namespace inwar

class InWarFixture : public GuildFixture {
  protected:
    void SetUp() override {
        GuildFixture::SetUp();
        WindowLayer::resetForTests();
        ArtLibrary::resetReports();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "battle.xml", "inwar.xml"});
        stage = std::make_shared<qor::Stage>();
        stage->addChild(WindowLayer::getInstance());
        auto record = [this](const std::string& address, const std::string& frame,
                             CommandSender::Handler cb) {
            sent.push_back({address, frame, std::move(cb)});
        };
        MainCommand::getInstance().guildCommand->setPost(record);
        MainCommand::getInstance().itemCommand->setPost(record);
        battle = std::make_shared<inwar::RecordingBattleRequests>();
        previousBattle_ = BattleRequests::use(battle);
        store().homeData()->className = std::string("W");
        page = std::make_shared<GuildPageInfoData>();
        page->realmGuildID = std::string(inwar::OWN_GUILD);
        page->warID = std::string(inwar::WAR);
        page->warStatus = std::string("W");
    }
    void TearDown() override {
        stage->removeChildren();
        UseItemWindow::stopAwaiting();
        MainCommand::getInstance().guildCommand->setPost({});
        MainCommand::getInstance().itemCommand->setPost({});
        BattleRequests::use(previousBattle_);
        WindowLayer::resetForTests();
        ArtLibrary::resetProvider();
        GuildFixture::TearDown();
    }

    // The frames sent for a dataConfig entry, oldest first.
    std::vector<const Sent*> sentFor(const std::string& entryName) const {
        const std::string id = CommandSender::entry(entryName).commandId();
        std::vector<const Sent*> out;
        for (const auto& s : sent) {
            if (s.frame.rfind(id, 0) == 0) out.push_back(&s);
        }
        return out;
    }
    int countSent(const std::string& entryName) const { return int(sentFor(entryName).size()); }
    // What follows the player identity in the last frame of the entry.
    std::string lastPayload(const std::string& entryName) const {
        auto frames = sentFor(entryName);
        if (frames.empty()) return "<none>";
        return frames.back()->frame.substr(3 + 8 + 3 + 4 + std::string("SG1").size() +
                                           std::string("0000000005").size());
    }
    // Answers the last frame of the entry with a reply cut to its layout.
    void answerLast(const std::string& entryName, const std::string& text) {
        auto frames = sentFor(entryName);
        ASSERT_FALSE(frames.empty()) << "nothing sent for " << entryName;
        // A copy: the reply may send more frames, which moves the recorded ones.
        auto handler = frames.back()->reply;
        handler(ReplyValue::reply(text));
    }
    void failLast(const std::string& entryName) {
        auto frames = sentFor(entryName);
        ASSERT_FALSE(frames.empty()) << "nothing sent for " << entryName;
        auto handler = frames.back()->reply;
        handler(ReplyValue::ioError());
    }

    // The notices open now (alert windows with a close button), bottom first.
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto a = std::dynamic_pointer_cast<AlertWindow>(w); a && a->notice())
                out.push_back(a->notice()->text());
        }
        return out;
    }
    template <typename W>
    std::shared_ptr<W> window() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto found = std::dynamic_pointer_cast<W>(w)) return found;
        }
        return nullptr;
    }
    int windowsOpen() const { return int(WindowLayer::getInstance()->windows().size()); }
    // A text of the start-up document by its path under gameDescription.
    std::string text(const std::string& path) const {
        auto doc = MainData::getInstance().init();
        auto node = doc->document_element().child("gameDescription").first_element_by_path(path.c_str(), '.');
        return node.child_value();
    }

    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<inwar::RecordingBattleRequests> battle;
    std::shared_ptr<GuildPageInfoData> page;

  private:
    std::shared_ptr<BattleRequests> previousBattle_;
};
