/*
 * Builds the arena form from its art and turns the three typed wagers into numbers. Parts are
 * looked up by name at each use instead of being kept, and a part that the art lacks is skipped.
 * The tick state is shared through isChoosedAllClass, which setTicks writes together with the two
 * tick marks. The wager fields hold the typed amounts from the moment Create is handled, so a
 * listener reads them from the window during the event.
 */
#include "view/window/CreateArenaWindow.h"

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

CreateArenaWindow::CreateArenaWindow() {
    setName("createArenaWindow");
    addContent(ART_CLASS);
    // An unknown class letter gives a null className, and classText then keeps the text it has in
    // the art. The home data must exist before this window is built.
    const std::string own = QORLogic::removeWhiteSpace(MainData::getInstance().homeData()->className);
    const char* className = own == "W" ? "Warrior" : own == "D" ? "Druid" : own == "R" ? "Rogue" : nullptr;
    if (auto classText = ArtLibrary::part<qor::TextField>(content, "classText", ART_CLASS); classText && className) {
        classText->setText(className);
    }
    const std::pair<const char*, int> inputs[] = {
        {"dragonBallNumber", DRAGON_BALL_MAX_CHARS}, {"crystalNumber", CRYSTAL_MAX_CHARS}, {"goldNumber", GOLD_MAX_CHARS}};
    for (const auto& [name, maxChars] : inputs) {
        auto field = input(name);
        if (!field) continue;
        field->setType(qor::TextFieldType::Input);
        field->setMaxChars(maxChars);
        // Only whole non-negative numbers can be sent, so nothing else can be typed or pasted.
        field->setRestrict(std::string(DIGITS));
        // The string_view makes this a comparison of characters; comparing the two char pointers
        // would compare addresses.
        field->setText(std::string_view(name) == "goldNumber" ? DEFAULT_GOLD : "");
    }
    setTicks(true);
    // Raw this: the subscriptions are members and end with the window.
    auto onClick = [this](const char* part, auto fn) {
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
            subs_ += button->addEventListener(qor::MouseEvent::CLICK, [fn](qor::Event&) { fn(); });
        }
    };
    onClick("createButton", [this] { onCreateClick(); });
    onClick("cancelButton", [this] { onCancelClick(); });
    onClick("warriorCheckBox", [this] { onCheckBoxClick(); });
    onClick("allCheckBox", [this] { onCheckBoxClick(); });
}

CreateArenaWindow::~CreateArenaWindow() = default;

std::shared_ptr<qor::TextField> CreateArenaWindow::input(const char* part) const {
    return ArtLibrary::part<qor::TextField>(content, part, ART_CLASS);
}

std::shared_ptr<qor::DisplayObject> CreateArenaWindow::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

// Sets both marks and the flag from one value, so they cannot disagree: one mark is shown exactly
// when the other is hidden.
void CreateArenaWindow::setTicks(bool allClasses) {
    if (auto tick = ArtLibrary::part<qor::DisplayObject>(content, "allCheckBox.child", ART_CLASS)) {
        tick->setVisible(allClasses);
    }
    if (auto tick = ArtLibrary::part<qor::DisplayObject>(content, "warriorCheckBox.child", ART_CLASS)) {
        tick->setVisible(!allClasses);
    }
    isChoosedAllClass = allClasses;
}

bool CreateArenaWindow::allClassTicked() const { return isChoosedAllClass; }

void CreateArenaWindow::onCheckBoxClick() { setTicks(!isChoosedAllClass); }

// Builds the number digit by digit: "250" goes 2, 25, 250. One other character makes the whole
// text 0, so "12a" is 0 and not 12. A double holds whole numbers exactly up to 2^53, about 9.0e15,
// so the 14 digits of the gold input lose nothing.
double CreateArenaWindow::wagerOf(const std::string& text) {
    double value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

void CreateArenaWindow::onCreateClick() {
    auto self = shared_from_this();  // a listener may close every window
    auto textOf = [this](const char* part) {
        auto field = input(part);
        return field ? field->text() : std::string();
    };
    dragonBallNumber = wagerOf(textOf("dragonBallNumber"));
    crystalNumber = wagerOf(textOf("crystalNumber"));
    goldNumber = wagerOf(textOf("goldNumber"));
    // The listeners run inside this call, so the three wagers must be stored before it.
    dispatchEvent(CREATE_ARENA_CLICK);
    close(NO_EFFECT);
}

void CreateArenaWindow::onCancelClick() {
    // Keeps the window alive until close returns, even if closing drops the last other reference.
    auto self = shared_from_this();
    close(NO_EFFECT);
}
