/*
 * Wires the menu's buttons and its player search. A click on a listed button becomes a
 * MENU_SELECTED event carrying that button's name, and the sound button also switches all sound
 * first. The search runs when Enter is pressed, through the function given to the constructor or,
 * without one, the ally command. Button states are kept as the texts "true" and "false", and a
 * click changes only the sound button's.
 */
#include "view/homeComp/TopMenu.h"

#include "control/MainCommand.h"
#include "control/ally/AllyCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/TextFocusInput.h"
#include "view/window/WindowLayer.h"

TopMenu::TopMenu(std::function<void(const std::string& nameField)> search) : search_(std::move(search)) {
    setName("topMenu");
    addContent(ART_CLASS);
    for (const char* name : BUTTONS) {
        // Entered before the part is looked up, so clickState() answers "false" even for a button
        // the art lacks.
        clickStates_[name] = "false";
        auto part = ArtLibrary::part<qor::DisplayObject>(content, name, ART_CLASS);
        if (!part) continue;
        if (auto sprite = std::dynamic_pointer_cast<qor::Sprite>(part)) {
            sprite->setButtonMode(true);
            sprite->setUseHandCursor(true);
            // Parts inside the button, such as a label, no longer become mouse targets themselves;
            // the button receives the events as a whole.
            sprite->setMouseChildren(false);
        }
        // The listeners run long after this loop, so each captures its own copy of the name.
        const std::string n = name;
        // Raw this: every subscription is a member and ends with the menu, which owns the buttons.
        subs_ += part->addEventListener(qor::MouseEvent::CLICK, [this, n](qor::Event&) { onClick(n); });
        subs_ += part->addEventListener(qor::MouseEvent::ROLL_OVER, [this, n](qor::Event&) { onHover(n, true); });
        subs_ += part->addEventListener(qor::MouseEvent::ROLL_OUT, [this, n](qor::Event&) { onHover(n, false); });
    }
    searchInput_ = std::make_shared<TextFocusInput>();
    searchInput_->setEmptyText(SEARCH_PLACEHOLDER);
    if (auto box = ArtLibrary::part<qor::DisplayObjectContainer>(content, SEARCH_BOX, ART_CLASS)) {
        searchInput_->addInputTarget(box);
        // Limits typing to the width that searchField cuts and pads to, so a typed name is not
        // shortened there.
        if (const auto& field = searchInput_->inputTxt()) field->setMaxChars(NAME_WIDTH);
    }
    subs_ += addEventListenerAs<qor::KeyboardEvent>(qor::KeyboardEvent::KEY_DOWN, [this](qor::KeyboardEvent& e) {
        if (e.keyCode == qor::Keyboard::ENTER) onEnter();
    });
}

TopMenu::~TopMenu() = default;

std::shared_ptr<qor::DisplayObject> TopMenu::button(const std::string& name) const {
    return content ? content->findByPath(name) : nullptr;
}

std::string TopMenu::clickState(const std::string& button) const {
    auto it = clickStates_.find(button);
    // Empty text marks an unknown button, as distinct from the "false" of a known one.
    return it == clickStates_.end() ? std::string() : it->second;
}

// Padding comes before cutting so that any length ends up right: "Bob" becomes "Bob" and 27
// blanks, and a text of 35 characters loses its last 5.
std::string TopMenu::searchField(const std::string& text) {
    // The first 30 characters of the text with 30 blanks after it: the text cut to 30 and filled
    // with blanks behind it, so the search puts no blanks in front.
    return AllyCommand::fittedNameField(text + QORLogic::createWhiteSpace(NAME_WIDTH));
}

void TopMenu::onHover(const std::string& name, bool over) {
    auto part = button(name);
    if (!part) return;
    // The sound button shows hovering by its label's colour and returns here; other buttons do so
    // by moving to frame 2, and back to frame 1 when the pointer leaves. A part that is not a
    // MovieClip shows no change.
    if (name == SELECT_SOUND_OFF) {
        auto container = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part);
        auto label = container ? std::dynamic_pointer_cast<qor::TextField>(container->findByPath(SOUND_TEXT)) : nullptr;
        if (label) label->setTextColor(over ? HOVER_COLOR : TEXT_COLOR);
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(part)) clip->gotoAndStop(over ? 2 : 1);
}

void TopMenu::onClick(const std::string& name) {
    // A listener may take the menu away; stay alive until the raise returns.
    auto self = weak_from_this().lock();
    // Runs before the event is raised, so a listener that asks clickState() sees the new sound
    // state.
    if (name == SELECT_SOUND_OFF) onSoundClick();
    FieldMap data;
    data.set("menuName", name);
    ObjectDataEvent e(MENU_SELECTED, false, false, data);
    dispatchEvent(e);
}

void TopMenu::onSoundClick() {
    std::string& state = clickStates_[SELECT_SOUND_OFF];
    // "true" means the sound is off. The first click turns "false" into "true", sets
    // SOUND_ON_LABEL and stops all sound; the second reverses all three.
    state = state == "true" ? "false" : "true";
    const bool off = state == "true";
    auto container = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(button(SELECT_SOUND_OFF));
    if (container) {
        if (auto label = std::dynamic_pointer_cast<qor::TextField>(container->findByPath(SOUND_TEXT))) {
            label->setText(off ? SOUND_ON_LABEL : SOUND_OFF_LABEL);
        }
    }
    auto& sound = MainCommand::getInstance().soundCommand;
    // Without a sound command the state and the label have still changed.
    if (!sound) return;
    if (off) sound->stopAllSound();
    else sound->playAllSound();
}

void TopMenu::onEnter() {
    const auto& field = searchInput_->inputTxt();
    if (!field) return;
    const std::string text = field->text();
    // The placeholder is ordinary text in the field, so finding it there means no name was entered
    // and no search is sent.
    if (text == searchInput_->emptyText()) return;
    const std::string name = searchField(text);
    // The name was worked out from a copy of the text, so clearing the field does not affect the
    // search.
    field->setText("");
    if (search_) search_(name);
    else MainCommand::getInstance().allyCommand->searchAllyByName(name);
    WindowLayer::getInstance()->openLoadingWindow();
}
