// MemberBoardFixture: what the member board's and member rows' tests share: the trade fixture's
// signed-in player SG1 + 0000000005 (id SG10000000005) on the manual clock with the window layer,
// the shipped art of the board, its rows, the section heads and the windows, the guild command
// posting to a recording transport, member-list and action replies written in the shipped layouts,
// a board for guild SG100201 on the stage, and taps through the stage's pointer entry points.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/game/CommandSender.h"
#include "control/guild/GuildCommand.h"
#include "model/guild/GuildData.h"
#include "model/guild/ListMemberData.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/guildBoard/MemberBoard.h"
#include "view/board/guildBoard/MemberBoardRenderer.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"

class MemberBoardFixture : public TradeFixture {
  protected:
    static constexpr const char* GUILD = "SG100201";
    static constexpr const char* ME = "SG10000000005";
    static constexpr const char* OWNER = "SG10000000041";

    struct Player {
        std::string id, name, level = "012", letter = "W";
    };
    // A member list: the viewer's is_Owner, the owner, then the three groups (the owner is listed
    // among the admins by the caller, as the server does).
    struct Members {
        std::string isOwner = "N";
        std::vector<Player> admins;
        std::vector<Player> members;
        std::vector<Player> applicants;
        std::string guildName = "The Wardens of the Silver Gate";
        std::string ownerId = OWNER;
        std::string ownerName = "Aldric";
        std::string code = "0";
    };

    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "home.xml", "store.xml",
                         "otherProfile.xml", "guildmembers.xml"});
        MainCommand::getInstance().guildCommand->setPost(recorder());
    }
    void TearDown() override {
        if (board && board->parent()) board->removeFromParent();
        board.reset();
        MainCommand::getInstance().guildCommand->setPost({});
        TradeFixture::TearDown();
    }

    // The seeded guild: the owner Aldric, the admin Maelis, the members Tobin and Brann, the
    // applicant Lysa.
    static Members wardens() {
        Members m;
        m.admins = {{OWNER, "Aldric", "030", "W"}, {"SG10000000042", "Maelis", "024", "D"}};
        m.members = {{"SG10000000043", "Tobin", "007", "R"}, {"SG10000000046", "Brann", "015", "W"}};
        m.applicants = {{"SG10000000044", "Lysa", "009", "D"}};
        return m;
    }
    // The seeded guild as the viewer sees it in each role (the viewer takes a place of that role).
    enum class Seat { Owner, Admin, Member, Applicant, Outsider };
    static Members seatedAs(Seat seat) {
        Members m = wardens();
        const Player me{ME, "Viewer", "020", "W"};
        switch (seat) {
            case Seat::Owner:
                m.isOwner = "Y";
                m.ownerId = ME;
                m.ownerName = "Viewer";
                m.admins[0] = me;
                break;
            case Seat::Admin:
                m.admins.push_back(me);
                break;
            case Seat::Member:
                m.members.push_back(me);
                break;
            case Seat::Applicant:
                m.applicants.push_back(me);
                break;
            case Seat::Outsider:
                break;
        }
        return m;
    }

    static std::string rows(const std::vector<Player>& players, size_t countWidth) {
        std::string count = std::to_string(players.size());
        std::string out = std::string(countWidth - count.size(), '0') + count;
        for (const Player& p : players)
            out += fit(p.id, 13) + fit(p.name, 30) + fit(p.level, 3) + fit(p.letter, 1);
        return out;
    }
    static std::string listReply(const Members& m) {
        return replyHead(CommandSender::entry("listMemberData").commandId(), m.code) + fit(m.isOwner, 1) +
               fit(m.guildName, 30) + fit(m.ownerId, 13) + fit(m.ownerName, 30) + "MW030" +
               rows(m.admins, 2) + rows(m.members, 3) + rows(m.applicants, 3);
    }
    static std::string actionReply(const std::string& entry, const std::string& code) {
        return replyHead(CommandSender::entry(entry).commandId(), code);
    }

    // A board for the guild on the stage, under the window layer.
    void open() {
        board = std::make_shared<MemberBoard>(GUILD);
        stage->addChildAt(board, 0);
    }
    // Opens the board and answers its list.
    void openWith(const Members& m) {
        open();
        answer(listReply(m));
    }
    void answerAt(size_t i, const std::string& text) {
        ASSERT_LT(i, sent.size());
        HTTPRequest::Callback cb = sent[i].reply;
        cb(ReplyValue::reply(text));
    }
    // Frames sent to an entry's request path.
    size_t sentTo(const std::string& entry) const {
        const std::string link = CommandSender::entry(entry).requestLink();
        size_t n = 0;
        for (const Sent& s : sent)
            n += s.address.size() >= link.size() &&
                 s.address.compare(s.address.size() - link.size(), link.size(), link) == 0;
        return n;
    }
    size_t lastSentTo(const std::string& entry) const {
        const std::string link = CommandSender::entry(entry).requestLink();
        for (size_t i = sent.size(); i-- > 0;) {
            if (sent[i].address.size() >= link.size() &&
                sent[i].address.compare(sent[i].address.size() - link.size(), link.size(), link) == 0) {
                return i;
            }
        }
        return sent.size();
    }

    void tap(const std::shared_ptr<qor::DisplayObject>& target) {
        ASSERT_TRUE(target);
        ASSERT_TRUE(target->visible());
        const auto b = target->getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::shared_ptr<ConfirmWindow> confirmWindow() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto c = std::dynamic_pointer_cast<ConfirmWindow>(w)) return c;
        }
        return nullptr;
    }
    // Confirms the open confirm window.
    void confirm() {
        auto window = confirmWindow();
        ASSERT_TRUE(window) << "no confirm window is open";
        window->onConfirm();
    }
    int loadingWindows() const {
        int n = 0;
        for (const auto& w : WindowLayer::getInstance()->windows())
            n += bool(std::dynamic_pointer_cast<LoadingWindow>(w));
        return n;
    }
    void closeWindows() { WindowLayer::getInstance()->closeAllWindow(); }

    // The row showing this player's name (null when none).
    std::shared_ptr<MemberBoardRenderer> rowOf(const std::string& name) const {
        for (const auto& row : board->rows()) {
            const std::string shown = row->shown("nameTxt");
            if (shown == name || shown.rfind(name + " (", 0) == 0) return row;
        }
        return nullptr;
    }

    std::shared_ptr<MemberBoard> board;
};
