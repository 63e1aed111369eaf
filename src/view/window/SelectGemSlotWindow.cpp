/*
 * Shows one gem and turns a button click into a socket choice. The constructor fills the art once
 * from the gem record and gemConfig, then binds the three buttons to choose(), giving it an event
 * name for a socket and null for closing. choose() raises the event, if there is one, before it
 * closes the window. A null gem gives an empty name and a critical line without a value.
 */
#include "view/window/SelectGemSlotWindow.h"

#include <pugixml.hpp>

#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/gemRow/GemPicture.h"

namespace {

std::string trimmedText(pugi::xml_node node) {
    std::string t = node.text().get();
    const auto first = t.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // The length counts both ends: in "  12 " the first character kept is at 2 and the last at 3,
    // so 3 - 2 + 1 = 2 characters remain.
    return t.substr(first, t.find_last_not_of(" \t\r\n") - first + 1);
}

// A template id names a child element only when it is a plain name (letters and digits).
bool plainName(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!ok) return false;
    }
    // An XML name cannot begin with a digit, so "12a" is refused while "a12" and "_1" pass.
    return !(id[0] >= '0' && id[0] <= '9');
}

}  // namespace

SelectGemSlotWindow::SelectGemSlotWindow(std::shared_ptr<InventoryItem> gem) : gem_(std::move(gem)) {
    setName("selectGemSlotWindow");
    addContent(ART_CLASS);
    GemPicture::show(ArtLibrary::part<qor::DisplayObjectContainer>(content, "gemContainer", ART_CLASS), gem_);
    if (auto name = ArtLibrary::part<qor::TextField>(content, "gemName", ART_CLASS)) {
        name->setText(gem_ ? gem_->trimmed(gem_->itemName) : std::string());
    }
    if (auto critical = ArtLibrary::part<qor::TextField>(content, "addCritical", ART_CLASS)) {
        critical->setText(criticalText(gem_ ? gem_->trimmed(gem_->itemTempId) : std::string()));
    }
    // Raw this: the subscriptions are members and end with the window.
    const auto wire = [this](const char* part, const char* eventName) {
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
            // Only the pointer is captured. The names passed in are string constants, so it stays
            // valid for as long as the button can be clicked.
            subs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, eventName](qor::Event&) { choose(eventName); });
        }
    };
    wire("gem1Button", ADD_GEM_1);
    wire("gem2Button", ADD_GEM_2);
    wire("closeButton", nullptr);
}

SelectGemSlotWindow::~SelectGemSlotWindow() = default;

void SelectGemSlotWindow::choose(const char* eventName) {
    // A listener may drop its last hold on the window while the event runs.
    auto self = shared_from_this();
    // A further click after the first choice does nothing, so one window cannot ask for both
    // sockets.
    if (isClosed()) return;
    if (eventName) {
        qor::DisplayEvent e(eventName);
        dispatchEvent(e);
    }
    close(NO_EFFECT);
}

std::string SelectGemSlotWindow::criticalText(const std::string& itemTempId) {
    const auto doc = MainData::getInstance().init();
    const pugi::xml_node config = doc ? doc->document_element().child("gemConfig") : pugi::xml_node();
    // A refused id gives an empty node, and so does a missing document. pugixml reads empty nodes
    // as empty text, so the line is still built, without the value.
    const pugi::xml_node entry = plainName(itemTempId) ? config.child(itemTempId.c_str()) : pugi::xml_node();
    // No blank goes before description2, so that a unit can follow the value directly: "Critical",
    // "5", "%" and "bonus" give "Critical 5% bonus".
    return trimmedText(config.child("description1")) + " " + trimmedText(entry.child("critical")) +
           trimmedText(config.child("description2")) + " " + trimmedText(config.child("criticalDes"));
}
