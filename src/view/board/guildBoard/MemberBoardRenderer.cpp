/*
 * Carries a member row from the art it is built on to the reply of a confirmed request. A derived
 * constructor calls addContent and then declares its actions, since wiring looks the buttons up in
 * that art. setData stores the row map, hides the buttons and lets checkUserDegree fill the texts
 * and choose the buttons again. A click then passes through onActionClick, onActionConfirmed and
 * onActionReply; actions_ holds what these steps share under the button's name, and waiter_
 * matches the reply to its request number.
 */
#include "view/board/guildBoard/MemberBoardRenderer.h"

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/GuildData.h"
#include "model/guild/ListMemberData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

MemberBoardRenderer::~MemberBoardRenderer() = default;

// Reads the store at the moment of the call, so a row keeps the buttons of the roles it was filled
// under until setData runs again. The two flags come from separate sources and neither implies the
// other here, so callers test owner || admin where both may act.
MemberBoardRenderer::Viewer MemberBoardRenderer::viewer() {
    MainData& store = MainData::getInstance();
    Viewer out;
    out.owner = QORLogic::removeWhiteSpace(store.listMemberData()->is_Owner) == "Y";
    out.admin = store.guildData()->checkIsAdmin(GuildData::getMainPlayerRealmId());
    return out;
}

MemberBoardRenderer::Texts MemberBoardRenderer::textsOf(const FieldMap& row, bool ownerRow) {
    Texts out;
    out.name = QORLogic::removeWhiteSpace(row.textOr("pChar_Name")) + (ownerRow ? OWNER_MARK : "");
    const std::string index = QORLogic::removeZeroNumber(row.textOr(ITEM_INDEX));
    out.index = index;
    out.level = LEVEL_PREFIX + QORLogic::removeZeroNumber(row.textOr("level"));
    out.className = QORLogic::getTypeDes(QORLogic::removeWhiteSpace(row.textOr("nameClass")));
    // The last digit is enough for the parity: "12" gives 2 and an even row, "7" gives 7 and an
    // odd one. An empty index counts as '1', odd like the default in Texts, and back() is not
    // called on an empty string.
    const char last = index.empty() ? '1' : index.back();
    out.odd = (last - '0') % 2 != 0;
    return out;
}

// Called from a derived constructor's body, so kindName() already answers with the derived name.
// The texts are emptied so that the art's own wording does not show before the first data.
void MemberBoardRenderer::addContent(const char* artName) {
    artName_ = artName;
    art_ = ArtLibrary::create(artName, kindName());
    addChild(art_);
    for (const char* part : {"nameTxt", "indexTxt", "levelTxt", "classTxt"}) setText(part, "");
    if (auto link = ArtLibrary::part<qor::DisplayObject>(art_, "button", artName)) {
        if (auto sprite = std::dynamic_pointer_cast<qor::Sprite>(link)) sprite->setButtonMode(true);
        // Raw this: the subscription is a member and ends with the row.
        profileSub_ =
            link->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onProfileRelease(); });
    }
}

void MemberBoardRenderer::wireAction(Action action, Waiting wait) {
    // Copied before action is moved away, because the click handler, order_ and the map key still
    // need the name.
    const std::string name = action.button;
    Wired wired;
    wired.button = ArtLibrary::part<qor::DisplayObject>(art_, name, artName_);
    if (wired.button) {
        wired.button->setVisible(false);
        // Raw this: the subscription lives in actions_ and ends with the row.
        wired.click = wired.button->addEventListener(qor::MouseEvent::CLICK,
                                                     [this, name](qor::Event&) { onActionClick(name); });
    }
    wired.action = std::move(action);
    wired.wait = std::move(wait);
    // actions_ sorts by name, so the declared order is kept here: promoteBtn declared before
    // kickBtn stays first, though the map puts kickBtn first.
    order_.push_back(name);
    actions_[name] = std::move(wired);
}

void MemberBoardRenderer::setActionShown(const char* button, bool shown) {
    auto it = actions_.find(button);
    if (it == actions_.end()) return;
    // Kept apart from visibility because the click and the confirm both test it: a hidden button
    // stays inert even when its confirm window is still open. A button the art lacks can have
    // works set, yet shownActions leaves it out.
    it->second.works = shown;
    if (it->second.button) it->second.button->setVisible(shown);
}

void MemberBoardRenderer::hideActions() {
    for (const auto& name : order_) setActionShown(name.c_str(), false);
}

std::vector<std::string> MemberBoardRenderer::shownActions() const {
    std::vector<std::string> out;
    for (const auto& name : order_) {
        const Wired& wired = actions_.at(name);
        if (wired.works && wired.button && wired.button->visible()) out.push_back(name);
    }
    return out;
}

std::shared_ptr<const FieldMap> MemberBoardRenderer::row() const {
    if (const auto* shared = std::any_cast<std::shared_ptr<const FieldMap>>(&data())) return *shared;
    return nullptr;
}

std::string MemberBoardRenderer::realmPlayerID() const {
    auto map = row();
    return map ? map->textOr("realmPlayerID") : std::string();
}

// Brings the three accepted forms to one, a shared pointer to a const map, so that row() needs a
// single cast. any_cast matches the exact type, which is why the const and non-const pointers are
// tried separately. A null pointer counts as no data.
void MemberBoardRenderer::setData(std::any data) {
    std::shared_ptr<const FieldMap> map;
    if (const auto* plain = std::any_cast<FieldMap>(&data)) map = std::make_shared<const FieldMap>(*plain);
    if (const auto* shared = std::any_cast<std::shared_ptr<const FieldMap>>(&data)) map = *shared;
    if (const auto* shared = std::any_cast<std::shared_ptr<FieldMap>>(&data)) map = *shared;
    ItemRendererVosk::setData(map ? std::any(map) : std::any());
    // Done before the early return and before the roles are read, so that buttons chosen for an
    // earlier map do not stay on a reused row.
    hideActions();
    if (!map) {
        fillTexts(false);
        return;
    }
    const std::string index = QORLogic::removeZeroNumber(map->textOr(ITEM_INDEX));
    // Ten characters or more become 0, since std::stoi throws when a value does not fit an int;
    // nine digits, at most 999999999, do fit.
    setItemIndex(std::stoi(index.size() > 9 ? std::string("0") : index));
    // Comes last because the derived versions read the stored map through row() and fill the texts
    // themselves.
    checkUserDegree();
}

// Without a map the default Texts apply: blank fields on the odd shade, background1.
void MemberBoardRenderer::fillTexts(bool ownerRow) {
    auto map = row();
    const Texts texts = map ? textsOf(*map, ownerRow) : Texts{};
    // Plain text: a name is shown as it came, never read as markup.
    setText("nameTxt", texts.name);
    setText("indexTxt", texts.index);
    setText("levelTxt", map ? texts.level : std::string());
    setText("classTxt", texts.className);
    if (auto one = part("background1")) one->setVisible(texts.odd);
    if (auto two = part("background2")) two->setVisible(!texts.odd);
}

// The confirm handler keeps the button's name and looks the action up again. Assigning confirmSub_
// drops the subscription to an earlier window, so the row listens to one confirm at a time.
void MemberBoardRenderer::onActionClick(const std::string& button) {
    auto it = actions_.find(button);
    if (it == actions_.end() || !it->second.works) return;
    auto confirm = std::make_shared<ConfirmWindow>();
    // Raw this: the subscription is a member, ended with the row or when it leaves the stage.
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM,
                                            [this, button](qor::Event&) { onActionConfirmed(button); });
    WindowLayer::getInstance()->openWindow(confirm);
    const char* key = it->second.action.confirmKey;
    confirm->setNotice(WindowText::get("confirmWindow", key, key));
}

void MemberBoardRenderer::onActionConfirmed(const std::string& button) {
    auto it = actions_.find(button);
    auto map = row();
    // Checked again because the row may have been refilled, or its button hidden, while the window
    // was open.
    if (it == actions_.end() || !it->second.works || !map) return;
    const Action& action = it->second.action;
    if (action.onConfirm) action.onConfirm();
    const std::string guildId = MainData::getInstance().guildData()->viewingMemberGuildRealmID;
    const OwnReplyWaiter::RequestNumber number = action.send(guildId, map->textOr("realmPlayerID"));
    // The number is known once send returns, so the wait is registered after it. The wait takes
    // the action by value and keeps that copy for the reply.
    it->second.wait(number, action);
}

// The action belongs to the waiter's handler, not to actions_, so the reference stays valid
// through the raise even if the row's waits are cleared meanwhile.
void MemberBoardRenderer::onActionReply(const Action& action, const std::string& respond) {
    const std::string code = QORLogic::removeWhiteSpace(respond);
    if (code != "0") {
        MemberActionNotice::showFailure(code, *action.failures, kindName(), action.request);
        return;
    }
    // The board may rebuild its list inside the raise; the row stays until the call returns.
    auto keep = weak_from_this().lock();
    MainData::getInstance().raise(ListMemberData::RELOAD_MEMBER_DATA);
    MemberActionNotice::showSuccess(action.successKey);
}

void MemberBoardRenderer::onProfileRelease() {
    auto map = row();
    // A map without realmPlayerID raises nothing, so listeners can count on finding the key.
    if (!map || !map->contains("realmPlayerID")) return;
    auto keep = weak_from_this().lock();
    ObjectDataEvent open(GuildBoardEvents::OPEN_WAR_OTHER_PLAYER_PROFILE, false, false, *map);
    MainData::getInstance().raise(open);
}

// The click and profile subscriptions are left in place, so the row is still wired if it is put
// back on the stage.
void MemberBoardRenderer::onStageLeft() {
    ItemRendererVosk::onStageLeft();
    confirmSub_.reset();
    waiter_.clear();
}

std::shared_ptr<qor::DisplayObject> MemberBoardRenderer::part(const std::string& path) const {
    return art_ ? art_->findByPath(path) : nullptr;
}

std::string MemberBoardRenderer::shown(const std::string& textPart) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(part(textPart));
    return field ? field->text() : std::string();
}

void MemberBoardRenderer::setText(const char* name, const std::string& value) const {
    if (auto field = ArtLibrary::part<qor::TextField>(art_, name, artName_)) field->setText(value);
}
