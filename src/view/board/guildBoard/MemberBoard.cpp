/*
 * Shows the members of one guild and lets the player apply to it, leave it or disband it.
 * Construction asks for the list; the reply fills the rows and then settles the player's role,
 * which decides the action button on show. An action runs from button to confirm window to command
 * to reply, and a successful leave raises the same reload event this board listens for, so the
 * list is asked for again. Each request hands its number to waiter_, which calls back with the
 * reply record. Leaving the stage sets left_ and drops subscriptions and waits, which ends the
 * board's work.
 */
#include "view/board/guildBoard/MemberBoard.h"

#include <algorithm>
#include <utility>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/ApplyGuildData.h"
#include "model/guild/DisbandGuildData.h"
#include "model/guild/GuildData.h"
#include "model/guild/LeaveGuildData.h"
#include "model/guild/ListMemberData.h"
#include "model/home/HomeData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/board/LeaderBoardRendererEvents.h"
#include "view/board/guildBoard/AdminListRenderer.h"
#include "view/board/guildBoard/MemberActionNotice.h"
#include "view/board/guildBoard/MemberListRenderer.h"
#include "view/board/guildBoard/NewApplicantRenderer.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

constexpr const char* BUTTONS[] = {"applyBtn", "leaveBtn", "disbandBtn"};

// The texts of one action. The same key serves the confirm window and the success notice; request
// is only the word used in the log line of an unanswered request.
struct ActionText {
    const char* key;  // confirm and success key
    const char* request;
};

// The action number is the index, so the rows must stand in the order of the Action values: 1 has
// to be Leave to give "leaveGuild". Adding an action means adding a row at the matching place.
ActionText textOf(int action) {
    static constexpr ActionText texts[] = {
        {"applyGuild", "apply"}, {"leaveGuild", "leave"}, {"disbandGuild", "disband"}};
    return texts[action];
}

// The player id of a row map, trimmed.
std::string idOf(const FieldMap& row) { return QORLogic::removeWhiteSpace(row.textOr("realmPlayerID")); }

}  // namespace

MemberBoard::MemberBoard(std::string realmGuildID) : realmGuildID_(std::move(realmGuildID)) {
    setName("memberBoard");
    openLoading();
    // Tells the shared guild data which guild is on view; the board built last overwrites the
    // value.
    mainData.guildData()->viewingMemberGuildRealmID = realmGuildID_;
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("memberList");
    // When the art has no such part, the list is neither set up nor added to the page. fillList
    // tests container() before it touches any rows for that reason.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "memberContainer", ART_CLASS)) {
        list_->setData(area, ROW_GAP);
        content->addChild(list_);
    }
    requestList();
    // The role is unknown until the first list arrives, so neither button may be offered yet;
    // setRole later shows the one that fits.
    showButton("applyBtn", false);
    showButton("leaveBtn", false);
    // disbandBtn stays as drawn and does nothing until a list has come.
    wireButton("applyBtn", &MemberBoard::onApplyClick);
    wireButton("leaveBtn", &MemberBoard::onLeaveClick);
    wireButton("disbandBtn", &MemberBoard::onDisbandClick);
    wireButton("backButton", &MemberBoard::onBackClick);
    // Raw this: every subscription lives in a bag or member cleared when the board leaves the stage.
    storeSubs_ += mainData.subscribe(ListMemberData::RELOAD_MEMBER_DATA, [this](qor::Event&) { onReload(); });
    storeSubs_ += mainData.subscribe(LeaderBoardRendererEvents::SHOW_OTHER_PROFILE_ON_LEADER_BOARD,
                                     [this](qor::Event& e) { onLeaderBoardProfile(e); });
}

MemberBoard::~MemberBoard() = default;

// The listener stays attached whatever the role is, so showing or hiding a button never rewires
// it. The action handlers must therefore ask buttonWorks themselves before they do anything. A
// part missing from the art is skipped.
void MemberBoard::wireButton(const char* name, void (MemberBoard::*handler)()) {
    if (auto button = ArtLibrary::part<qor::DisplayObject>(content, name, ART_CLASS)) {
        buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                                [this, handler](qor::Event&) { (this->*handler)(); });
    }
}

// Keeps the drawn state and working_ in step; change a button's visibility through here, or
// buttonWorks will disagree with what the player sees.
void MemberBoard::showButton(const char* name, bool shown) {
    if (auto button = ArtLibrary::part<qor::DisplayObject>(content, name, ART_CLASS))
        button->setVisible(shown);
    // Erasing first keeps at most one entry per name, so showing a button twice and hiding it once
    // leaves it off.
    working_.erase(std::remove(working_.begin(), working_.end(), name), working_.end());
    if (shown) working_.push_back(name);
}

// Visibility alone is not enough: before the first list, disbandBtn can be visible as drawn but is
// not in working_, and a click on it must not open the confirm window.
bool MemberBoard::buttonWorks(const std::string& name) const {
    auto button = part(name);
    return button && button->visible() && std::find(working_.begin(), working_.end(), name) != working_.end();
}

void MemberBoard::requestList() {
    const auto number = MainCommand::getInstance().guildCommand->getListGuildMember(realmGuildID_);
    waiter_.expect<ListMemberData>(ListMemberData::LIST_MEMBER_DATA_COMPLETE, number,
                                   [this](ListMemberData& record) { onList(record); });
}

// Only weak references are kept, so the board does not hold its loading windows alive. There can
// be several at once, one from construction and one per reload; the next list closes them
// together.
void MemberBoard::openLoading() { loading_.push_back(WindowLayer::getInstance()->openLoadingWindow()); }

void MemberBoard::closeLoading() {
    // Only the board's own loading windows: a row's success notice shown meanwhile stays up.
    for (const auto& weak : loading_) {
        // A window may already be destroyed or taken off its parent by the time the list arrives;
        // both cases are passed over.
        if (auto window = weak.lock(); window && window->parent()) window->close(LoadingWindow::NO_EFFECT);
    }
    loading_.clear();
}

void MemberBoard::onList(ListMemberData& record) {
    if (left_) return;
    closeLoading();
    listMemberData_ = mainData.listMemberData();
    // Has to come before setRole, which asks this same guild data whether the player is an admin,
    // member or applicant.
    mainData.guildData()->addRealmIDReference(record.num_Admin, record.num_Non_AdminMember,
                                              record.num_Applicant);
    fillList(record);
    const std::string name = QORLogic::removeWhiteSpace(record.guildName);
    if (auto title = ArtLibrary::part<qor::TextField>(content, "guildNameTitleTxt", ART_CLASS)) {
        title->setText(name + TITLE_SUFFIX);
    }
    if (auto field = ArtLibrary::part<qor::TextField>(content, "guildNameTxt", ART_CLASS))
        field->setText(name);
    if (auto field = ArtLibrary::part<qor::TextField>(content, "guildOwnerNameTxt", ART_CLASS)) {
        field->setText(QORLogic::removeWhiteSpace(record.ownerName));
    }
    setRole(record);
}

// Rebuilds the whole list in three headed groups. One counter runs through all of them and skips
// the headings: with 2 admins, 3 members and 1 applicant the rows are numbered 1 to 2, 3 to 5, and
// 6.
void MemberBoard::fillList(const ListMemberData& record) {
    if (!list_->container()) return;
    list_->removeAll();
    // Off while the rows go in and on again before the single updateScroll at the end; keep the
    // two assignments paired around the adding.
    list_->isResetScroll = false;
    int index = 0;
    auto addRows = [&](const FieldList& rows, auto make) {
        for (const FieldMap& source : rows) {
            // The number is written into a copy, because the source rows belong to the record and
            // are read-only here. The row then shares that copy as const.
            auto map = std::make_shared<FieldMap>(source);
            map->set(MemberBoardRenderer::ITEM_INDEX, std::to_string(++index));
            auto row = make();
            row->setData(std::shared_ptr<const FieldMap>(map));
            row->setName(std::string(row->name()) + std::to_string(index));  // reached by number (tours)
            list_->addRow(row);
        }
    };
    addHeading(ADMINS_TITLE);
    addRows(record.num_Admin, [] { return std::make_shared<AdminListRenderer>(); });
    addHeading(MEMBERS_TITLE);
    addRows(record.num_Non_AdminMember, [] { return std::make_shared<MemberListRenderer>(); });
    addHeading(APPLICANTS_TITLE);
    addRows(record.num_Applicant, [] { return std::make_shared<NewApplicantRenderer>(); });
    list_->isResetScroll = true;
    list_->updateScroll();
}

// Headings go into the same row array as the players, so code that walks the array has to tell
// them apart by type, as rows() and listedTexts() do.
void MemberBoard::addHeading(const char* title) {
    auto heading = ArtLibrary::create(TITLE_CLASS, kindName());
    if (auto field = ArtLibrary::part<qor::TextField>(heading, "titleTxt", TITLE_CLASS))
        field->setText(title);
    heading->setName("heading");
    list_->addRow(heading);
}

// Ownership comes from the reply itself and is tested first; the other roles come from the guild
// data. Admin or member wins over applicant, and a player in none of the lists is an Outsider. At
// most one action button results: Owner gets disband, AdminOrMember gets leave, Outsider gets
// apply, and an Applicant gets none.
void MemberBoard::setRole(const ListMemberData& record) {
    auto roles = mainData.guildData();
    if (QORLogic::removeWhiteSpace(record.is_Owner) == "Y") {
        roles->setIsGuildOwner(true);
        role_ = Role::Owner;
    } else {
        roles->setIsGuildOwner(false);
        const std::string me = GuildData::getMainPlayerRealmId();
        role_ = roles->checkIsAdmin(me) || roles->checkIsMember(me) ? Role::AdminOrMember
                : roles->checkIsApplicant(me)                       ? Role::Applicant
                                                                    : Role::Outsider;
    }
    showButton("disbandBtn", role_ == Role::Owner);
    showButton("leaveBtn", role_ == Role::AdminOrMember);
    showButton("applyBtn", role_ == Role::Outsider);
}

void MemberBoard::onApplyClick() {
    if (buttonWorks("applyBtn")) confirm(Action::Apply);
}
void MemberBoard::onLeaveClick() {
    if (buttonWorks("leaveBtn")) confirm(Action::Leave);
}
void MemberBoard::onDisbandClick() {
    if (buttonWorks("disbandBtn")) confirm(Action::Disband);
}

void MemberBoard::onBackClick() {
    auto keep = weak_from_this().lock();  // the guild page may drop the board when it leaves
    removeFromParent();
}

// Nothing is sent yet; the request waits for the window's CONFIRM event. The action is captured by
// value, so it stays the one that was clicked even if the role changes while the window is open.
void MemberBoard::confirm(Action action) {
    auto window = std::make_shared<ConfirmWindow>();
    // Raw this: the subscription is a member, ended when the board leaves the stage.
    confirmSub_ = window->addEventListener(ConfirmWindow::CONFIRM,
                                           [this, action](qor::Event&) { onConfirmed(action); });
    WindowLayer::getInstance()->openWindow(window);
    const char* key = textOf(int(action)).key;
    window->setNotice(WindowText::get("confirmWindow", key, key));
}

void MemberBoard::onConfirmed(Action action) {
    if (left_) return;
    GuildCommand& command = *MainCommand::getInstance().guildCommand;
    // Raw this in the handlers: the waiter is a member, cleared when the board leaves the stage.
    auto answer = [this, action](auto& record) {
        onActionReply(action, QORLogic::removeWhiteSpace(record.respond()));
    };
    // The command call is an argument of expect, so the request goes out first and its number is
    // what the wait is registered with.
    switch (action) {
        case Action::Apply:
            waiter_.expect<ApplyGuildData>(ApplyGuildData::APPLY_GUILD_DATA_RESPOND,
                                           command.applyGuild(realmGuildID_), answer);
            break;
        case Action::Leave:
            waiter_.expect<LeaveGuildData>(LeaveGuildData::LEAVE_GUILD_DATA_RESPOND,
                                           command.leaveGuild(realmGuildID_), answer);
            break;
        case Action::Disband:
            waiter_.expect<DisbandGuildData>(DisbandGuildData::GET_DISBAND_DATA_COMPLETE,
                                             command.disbandGuild(realmGuildID_), answer);
            break;
    }
}

// Only "0" is success; any other code, the empty one included, goes to showFailure. A leave
// answered with "2" shows "Player is an owner and not allowed to leave.", and one answered with ""
// shows the connection notice. Stored state changes only after success.
void MemberBoard::onActionReply(Action action, const std::string& code) {
    const ActionText text = textOf(int(action));
    if (code != "0") {
        const auto& failures = action == Action::Apply   ? MemberActionNotice::applyFailures()
                               : action == Action::Leave ? MemberActionNotice::leaveFailures()
                                                         : MemberActionNotice::disbandFailures();
        MemberActionNotice::showFailure(code, failures, kindName(), text.request);
        return;
    }
    // The guild board may take this board down inside the guild change.
    auto keep = weak_from_this().lock();
    // Leaving takes the player out of a guild that still exists, so the list is fetched again.
    // After a disband no list is asked for here, and an application leaves the player's own guild
    // data as it is.
    if (action == Action::Leave) {
        clearOwnGuild();
        mainData.raise(ListMemberData::RELOAD_MEMBER_DATA);
    } else if (action == Action::Disband) {
        clearOwnGuild();
    }
    MemberActionNotice::showSuccess(text.key);
}

void MemberBoard::clearOwnGuild() {
    // The id is emptied before the name is set, because setting the name raises the change event
    // and its listeners should find both already cleared.
    mainData.homeData()->realmGuildId = std::string();
    mainData.setNewGuildName(std::string());  // raises "playerGuildChange"
}

void MemberBoard::onReload() {
    if (left_) return;
    openLoading();
    requestList();
}

// The event travels over the model store and carries the row's fields. An event without a field
// map, or with a blank player id, is ignored. The player's own row opens the home screen's
// profile; another player's row opens a profile on top of this board.
void MemberBoard::onLeaderBoardProfile(qor::Event& event) {
    if (left_) return;
    const FieldMap* row = ObjectDataEvent::fieldMapOf(event);
    if (!row) return;
    const std::string playerId = idOf(*row);
    if (playerId.empty()) return;
    auto keep = weak_from_this().lock();  // the home screen may take the guild screens down
    if (playerId == QORLogic::removeWhiteSpace(GuildData::getMainPlayerRealmId())) {
        mainData.raise(HomeScreenEvents::OPEN_PROFILE_SCREEN);
        return;
    }
    // Ends any profile still open together with its close subscription, so there is never more
    // than one. It also shows content again, which is why content is hidden only at the end of
    // this method.
    closeProfile();
    profile_ = std::make_shared<BattleOtherPlayerProfile>(*row);
    if (auto close = ArtLibrary::part<qor::DisplayObject>(profile_->content, "closeBtn",
                                                          BattleOtherPlayerProfile::ART_CLASS)) {
        // Raw this: the subscription is a member, ended with the profile or when the board leaves.
        profileCloseSub_ = close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            auto self = weak_from_this().lock();
            closeProfile();
        });
    }
    // Added to the board and not to content, so that hiding content on the next line leaves the
    // profile visible.
    addChild(profile_);
    if (content) content->setVisible(false);
}

// Can be called with no profile open; it then only makes content visible.
void MemberBoard::closeProfile() {
    profileCloseSub_.reset();
    if (profile_) {
        // Moving the pointer out empties profile_ before removeChild runs, so a nested call finds
        // nothing left to close, and old keeps the profile alive until the removal is done.
        auto old = std::move(profile_);
        if (old->parent() == this) removeChild(old);
    }
    if (content) content->setVisible(true);
}

// The player rows in list order, without headings. As numbering skips headings too, the row
// numbered 3 is element 2 here.
std::vector<std::shared_ptr<MemberBoardRenderer>> MemberBoard::rows() const {
    std::vector<std::shared_ptr<MemberBoardRenderer>> out;
    for (const auto& row : list_->rowArray()) {
        if (auto member = std::dynamic_pointer_cast<MemberBoardRenderer>(row)) out.push_back(member);
    }
    return out;
}

// The list as plain text from top to bottom: a player row gives its index, a space and the name,
// such as "3 Name", and a heading gives its title in square brackets, or "[]" when it has no title
// field.
std::vector<std::string> MemberBoard::listedTexts() const {
    std::vector<std::string> out;
    for (const auto& row : list_->rowArray()) {
        if (auto member = std::dynamic_pointer_cast<MemberBoardRenderer>(row)) {
            out.push_back(member->shown("indexTxt") + " " + member->shown("nameTxt"));
        } else if (auto heading = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(row)) {
            auto title = std::dynamic_pointer_cast<qor::TextField>(heading->findByPath("titleTxt"));
            out.push_back("[" + (title ? title->text() : std::string()) + "]");
        }
    }
    return out;
}

std::shared_ptr<qor::DisplayObject> MemberBoard::part(const std::string& path) const {
    // The list's viewport now stands inside the list view.
    if (path == "memberContainer" && list_) return list_->container();
    return content ? content->findByPath(path) : nullptr;
}

// Gives "" both for a part that is missing and for one that is not a text field, so an empty
// result does not prove that the field exists.
std::string MemberBoard::shown(const std::string& textPart) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(part(textPart));
    return field ? field->text() : std::string();
}

void MemberBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    // Set before the clean-up, so that a handler reached while it runs returns at once. None of
    // these methods sets it back: show the guild again with a new board, not by adding this one
    // again.
    left_ = true;
    storeSubs_.clear();
    buttonSubs_.clear();
    confirmSub_.reset();
    profileCloseSub_.reset();
    waiter_.clear();
    closeLoading();  // no list will come for it
}
