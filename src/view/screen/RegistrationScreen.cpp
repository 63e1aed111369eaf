/*
 * Runs a two-step form: step 1 picks a class and gender, step 2 takes the name, email and password
 * and sends them. The choice is kept in chosenOption_, classType_ and gender_, which chooseClass
 * and chooseGender write and showStep2, updateTexts and send read. The constructor binds the art,
 * resets the fields and sets the default choice before it subscribes to clicks, keys and login
 * updates. A login update leads to onRegistered, which returns fields and choice to their
 * defaults. Tweens that swap the option clips are killed when the screen leaves the stage or is
 * destroyed.
 */
#include "view/screen/RegistrationScreen.h"

#include <cmath>
#include <pugixml.hpp>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "platform/data/Xml.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/TweenManager.h"
#include "view/ArtLibrary.h"
#include "view/screen/LoadingScreen.h"
#include "view/window/WindowLayer.h"

namespace {

constexpr const char* STEP1 = "desiredCharacterForm";
constexpr const char* STEP2 = "registerForm";

// Decides which command send() uses. Without an init document or the element the value is "0", the
// web registration; whitespace is dropped first, so " 0 " also means web, and other text such as
// "1" means Facebook.
bool isFacebookBuild() {
    auto doc = MainData::getInstance().init();
    const std::string v =
        doc ? QORLogic::removeWhiteSpace(qor::Xml::childText(doc->document_element(), "isFacebook", "0"))
            : std::string("0");
    return v != "0";
}

// The first three rows of the matrix are zero and the last keeps alpha, so the figure becomes a
// black silhouette with its own outline: colour (200, 120, 40) at alpha 128 turns into (0, 0, 0)
// at alpha 128.
qor::ColorMatrixFilter blackTint() {
    qor::ColorMatrixFilter f;
    f.matrix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    return f;
}

}  // namespace

// Knows the same letters as classDescription and the options_ table; a new class needs an entry in
// all three. An unknown letter gives an empty text.
std::string RegistrationScreen::classLabel(const std::string& letter) {
    if (letter == "D") return "Druid";
    if (letter == "W") return "Warrior";
    if (letter == "R") return "Rogue";
    return {};
}

// Whatever is not "F" reads as male, the same rule chooseGender applies.
std::string RegistrationScreen::genderLabel(const std::string& letter) {
    return letter == "F" ? "female" : "male";
}

std::string RegistrationScreen::classDescription(const std::string& letter) {
    if (letter == "D") {
        return "The Druid Class is a natural spell caster with incredible magical powers.  His staff takes "
               "on the "
               "responsibility of healing and magical attacks.";
    }
    if (letter == "W") {
        return "The Warrior Class is attributed to his mighty strength and fearless physical assault.  The "
               "sword "
               "becomes his best companion in the Land of Vandrath.";
    }
    if (letter == "R") {
        return "The Rogue is most stealthy and dexterous class in Vandrath.  Equipped with his witty dagger, "
               "he is a "
               "dangerous class to deal with.";
    }
    return {};
}

RegistrationScreen::RegistrationScreen() {
    WindowLayer::getInstance()->closeAllWindow();
    addContent(ART_CLASS);
    step1_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, STEP1, ART_CLASS);
    step2_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, STEP2, ART_CLASS);
    backButton_ = ArtLibrary::part<qor::DisplayObject>(content, "backButton", ART_CLASS);
    if (step2_) step2_->setVisible(false);

    // The order matters: showStep2 computes the preview frame from an option's index. The name
    // serves both as the art part and as the key for option(), and the letter becomes classType_.
    options_ = {Option{"rogueOption", "R", nullptr}, Option{"warriorOption", "W", nullptr},
                Option{"druidOption", "D", nullptr}};
    for (Option& o : options_) o.clip = ArtLibrary::part<qor::MovieClip>(step1_, o.name, ART_CLASS);
    femaleBtn_ = ArtLibrary::part<qor::MovieClip>(step1_, "femalebtn", ART_CLASS);
    maleBtn_ = ArtLibrary::part<qor::MovieClip>(step1_, "maleBtn", ART_CLASS);
    typeText1_ = ArtLibrary::part<qor::TextField>(step1_, "characterType", ART_CLASS);
    typeText2_ = ArtLibrary::part<qor::TextField>(step2_, "characterType", ART_CLASS);
    preview_ = ArtLibrary::part<qor::MovieClip>(step2_, "character", ART_CLASS);
    charDesc_ = ArtLibrary::part<qor::TextField>(step2_, "charDesc", ART_CLASS);
    alert_ = ArtLibrary::part<qor::TextField>(step2_, "alert", ART_CLASS);
    if (preview_) preview_->gotoAndStop(1);

    const Text fbEmail = MainData::getInstance().fbEmail();
    const char* parts[4] = {"userNameInput", "userEmailInput", "passwordInput", "passwordConfirmInput"};
    // Index order is name, email, password, confirmation; the loop from 2 below and resetInputs
    // rely on it. A known Facebook address takes the place of the email placeholder, so the field
    // starts out with it.
    const std::string placeholders[4] = {NAME_PLACEHOLDER, fbEmail ? *fbEmail : EMAIL_PLACEHOLDER,
                                         PASSWORD_PLACEHOLDER, CONFIRM_PLACEHOLDER};
    for (int i = 0; i < 4; ++i) {
        inputs_[i] = std::make_shared<TextFocusInput>();
        inputs_[i]->setEmptyText(placeholders[i]);
        inputs_[i]->addInputTarget(
            ArtLibrary::part<qor::DisplayObjectContainer>(step2_, parts[i], ART_CLASS));
    }
    // The password fields show their placeholders plainly and typed text masked.
    for (int i = 2; i < 4; ++i) {
        auto input = inputs_[i];
        if (!input->inputTxt()) continue;
        // Weak, so that the listener on the field does not keep the input object alive.
        std::weak_ptr<TextFocusInput> weak = input;
        auto update = [this, weak](qor::Event&) {
            if (auto in = weak.lock()) updateMask(in);
        };
        subs_ += input->inputTxt()->addEventListener(qor::FocusEvent::FOCUS_IN, update);
        subs_ += input->inputTxt()->addEventListener(qor::FocusEvent::FOCUS_OUT, update);
    }
    resetInputs();

    // Every option starts male with the unselected look but the default one.
    for (Option& o : options_) {
        if (!o.clip) continue;
        o.clip->setMouseChildren(false);
        o.clip->setButtonMode(true);
        // The unselected look loops over frames 2 to the last, never through the selected frame 1.
        if (o.clip->totalFrames() > 2) {
            // The clip holds this script, so a strong pointer would make the clip keep itself
            // alive. The isPlaying test leaves a clip that was stopped on its last frame where it
            // is.
            std::weak_ptr<qor::MovieClip> weak = o.clip;
            o.clip->addFrameScript(o.clip->totalFrames(), [weak] {
                if (auto clip = weak.lock(); clip && clip->isPlaying()) clip->gotoAndPlay(2);
            });
        }
    }
    // Must follow the binding of the clips and the frame scripts, since it starts the unselected
    // options playing.
    setDefaultChoice();

    // Raw this: every subscription is a member and ends with the screen.
    for (Option& o : options_) {
        if (!o.clip) continue;
        const std::string name = o.name;
        subs_ += o.clip->addEventListener(qor::MouseEvent::CLICK,
                                          [this, name](qor::Event&) { chooseClass(name); });
    }
    if (femaleBtn_)
        subs_ +=
            femaleBtn_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { chooseGender("F"); });
    if (maleBtn_)
        subs_ +=
            maleBtn_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { chooseGender("M"); });
    // Wires a plain button by part name; a part the art lacks is skipped. The action is copied
    // into the listener, so the temporaries passed below may end here.
    auto onClick = [this](const std::shared_ptr<qor::DisplayObjectContainer>& in, const char* part, auto fn) {
        if (auto button = ArtLibrary::part<qor::DisplayObject>(in, part, ART_CLASS)) {
            subs_ += button->addEventListener(qor::MouseEvent::CLICK, [fn](qor::Event&) { fn(); });
        }
    };
    onClick(step1_, "selectCharacterButton", [this] { showStep2(); });
    onClick(step2_, "registBtn", [this] { send(); });
    onClick(step2_, "cancelBtn", [this] { showStep1(); });
    if (backButton_) {
        subs_ += backButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            // The shell removes this screen inside the raise; stay alive until it returns.
            auto self = weak_from_this().lock();
            mainData.raise(ON_LOGOUT);
        });
    }
    subs_ +=
        addEventListenerAs<qor::KeyboardEvent>(qor::KeyboardEvent::KEY_DOWN, [this](qor::KeyboardEvent& e) {
            if (e.keyCode == qor::Keyboard::ENTER) send();
        });
    subs_ += mainData.subscribe(MainData::UPDATE_LOGIN_DATA, [this](qor::Event&) { onRegistered(); });
}

// Covers a screen destroyed without leaving the stage; after a removal the list is already empty.
RegistrationScreen::~RegistrationScreen() {
    for (auto& t : tweens_) {
        if (t) t->kill();
    }
}

// Returns a pointer into options_, or null for an unknown name. It stays valid because options_ is
// assigned only in the constructor.
RegistrationScreen::Option* RegistrationScreen::option(const std::string& name) {
    for (Option& o : options_) {
        if (o.name == name) return &o;
    }
    return nullptr;
}

// Masks the field unless its text equals the placeholder. It has to run after each change of focus
// and each reset, because the placeholder sits in the same text field as the typed password.
void RegistrationScreen::updateMask(const std::shared_ptr<TextFocusInput>& input) {
    const auto& field = input->inputTxt();
    if (field) field->setDisplayAsPassword(field->text() != input->emptyText());
}

void RegistrationScreen::resetInputs() {
    for (auto& input : inputs_) {
        input->reset();
        if (input == inputs_[2] || input == inputs_[3]) updateMask(input);
    }
}

// Serves the first build and the reset after a registration. It sets the gender directly, with all
// figures on the male frame 1, then picks the warrior. An empty chosenOption_ marks the first
// build: the clips stand in their starting places, so only the looks are set. Later the warrior
// may stand elsewhere, and chooseClass has to move him back to the chosen place.
void RegistrationScreen::setDefaultChoice() {
    if (maleBtn_) maleBtn_->gotoAndStop(2);
    if (femaleBtn_) femaleBtn_->gotoAndStop(1);
    chosenGenderBtn_ = maleBtn_;
    gender_ = "M";
    for (Option& o : options_) {
        if (!o.clip) continue;
        for (const char* part : {"char", "char2"}) {
            if (auto figure = o.clip->findAs<qor::MovieClip>(part)) figure->gotoAndStop(1);
        }
    }
    if (chosenOption_.empty()) {
        // The first build: the warrior stands in the chosen place.
        chosenOption_ = "warriorOption";
        for (Option& o : options_) {
            if (o.clip) setSelectedLook(o, o.name == chosenOption_);
        }
        classType_ = "W";
    } else {
        chooseClass("warriorOption");
    }
    if (charDesc_) charDesc_->setText(classDescription(classType_));
    updateTexts();
}

// Shows the choice in both steps, for example "W" and "F" as "Warrior female". Call it after each
// change of classType_ or gender_.
void RegistrationScreen::updateTexts() {
    const std::string text = classLabel(classType_) + " " + genderLabel(gender_);
    if (typeText1_) typeText1_->setText(text);
    if (typeText2_) typeText2_->setText(text);
}

// Selected means no filter and a stop on frame 1; unselected means the black tint and a loop from
// frame 2. A clip with a single frame falls back to frame 1, as it has no frame 2.
void RegistrationScreen::setSelectedLook(Option& o, bool selected) {
    if (!o.clip) return;
    auto figure = o.clip->findByPath("char");
    if (selected) {
        if (figure) figure->setFilters({});
        o.clip->gotoAndStop(1);
    } else {
        if (figure) figure->setFilters({blackTint()});
        o.clip->gotoAndPlay(o.clip->totalFrames() >= 2 ? 2 : 1);
    }
}

void RegistrationScreen::chooseGender(const std::string& letter) {
    auto clicked = letter == "F" ? femaleBtn_ : maleBtn_;
    // The old button goes back before the new one is lit, so pressing the button already chosen
    // leaves it on frame 2.
    if (chosenGenderBtn_) chosenGenderBtn_->gotoAndStop(1);
    if (clicked) clicked->gotoAndStop(2);
    chosenGenderBtn_ = clicked;
    gender_ = letter == "F" ? "F" : "M";
    const int frame = gender_ == "F" ? 2 : 1;
    // All options change, not just the chosen one, so a later change of class needs no gender
    // update.
    for (Option& o : options_) {
        if (!o.clip) continue;
        for (const char* part : {"char", "char2"}) {
            if (auto figure = o.clip->findAs<qor::MovieClip>(part)) figure->gotoAndStop(frame);
        }
    }
    updateTexts();
}

// Moves an option's clip to target by a tween of v from 0 to 1, straight or along a quadratic
// curve. With start (0, 0) and target (100, 0) the bend is (90, -40); at v = 0.5 the curve gives x
// = 0.5 * 90 + 0.25 * 100 = 70 and y = 0.5 * -40 = -20, while the straight path gives (50, 0). The
// setter holds the clip weakly and does nothing once it is gone.
void RegistrationScreen::moveTo(Option& o, const qor::Point& target, int64_t ms, bool curved) {
    if (!o.clip) return;
    std::weak_ptr<qor::DisplayObject> weak = o.clip;
    const qor::Point start{o.clip->x(), o.clip->y()};
    // The curve bends through the point 10 units left of and 40 above the target.
    const qor::Point bend{target.x - 10, target.y - 40};
    // Shared by getter and setter, so the tween reads back the progress it last wrote.
    auto tParam = std::make_shared<double>(0);
    auto setter = [weak, start, target, bend, curved, tParam](double v) {
        *tParam = v;
        auto obj = weak.lock();
        if (!obj) return;
        if (curved) {
            const double u = 1 - v;
            obj->setPosition(u * u * start.x + 2 * u * v * bend.x + v * v * target.x,
                             u * u * start.y + 2 * u * v * bend.y + v * v * target.y);
        } else {
            obj->setPosition(start.x + (target.x - start.x) * v, start.y + (target.y - start.y) * v);
        }
    };
    qor::TweenOptions options;
    options.durationMs = ms;
    options.ease = qor::Ease::Linear;
    tweens_.push_back(qor::TweenManager::main().start(
        std::weak_ptr<void>(o.clip),
        {qor::TweenTrack::fromTo([tParam] { return *tParam; }, setter, 0, 1, "path")}, options));
    // Keeps the list of handles short: the thirteenth entry drops the six oldest and leaves seven.
    // Each change of class adds two.
    if (tweens_.size() > 12) tweens_.erase(tweens_.begin(), tweens_.begin() + 6);
}

// Makes an option the chosen one; an unknown name changes nothing. Choosing the current option
// again skips the move and only refreshes look and texts. With the warrior chosen, a click on the
// rogue sends the rogue straight to the warrior's place and the warrior along the curve to the
// rogue's.
void RegistrationScreen::chooseClass(const std::string& optionName) {
    Option* clicked = option(optionName);
    if (!clicked) return;
    Option* previous = option(chosenOption_);
    if (previous && previous != clicked && previous->clip && clicked->clip) {
        // Moves still under way end at their places first.
        qor::TweenManager::main().killTweensOf(std::weak_ptr<void>(previous->clip), true);
        qor::TweenManager::main().killTweensOf(std::weak_ptr<void>(clicked->clip), true);
        // The two options change places: the clicked one takes the chosen place.
        if (auto parent = clicked->clip->parent(); parent && parent == previous->clip->parent()) {
            parent->swapChildren(clicked->clip.get(), previous->clip.get());
        }
        // Read after the running moves were finished: a position taken halfway would become a new
        // resting place, and the options would drift out of their layout. Both are read before
        // either move starts.
        const qor::Point clickedPlace{clicked->clip->x(), clicked->clip->y()};
        const qor::Point previousPlace{previous->clip->x(), previous->clip->y()};
        moveTo(*previous, clickedPlace, CHOSEN_MOVE_MS, true);
        moveTo(*clicked, previousPlace, CLICKED_MOVE_MS, false);
        setSelectedLook(*previous, false);
    }
    setSelectedLook(*clicked, true);
    chosenOption_ = clicked->name;
    classType_ = clicked->letter;
    if (charDesc_) charDesc_->setText(classDescription(classType_));
    updateTexts();
}

void RegistrationScreen::showStep2() {
    for (size_t i = 0; i < options_.size(); ++i) {
        if (options_[i].name != chosenOption_) continue;
        // Two frames per option, male then female, in options_ order: rogue 1 and 2, warrior 3 and
        // 4, druid 5 and 6. A female warrior has i = 1, so 2 * 1 + 2 = 4.
        const int frame = static_cast<int>(2 * i + (gender_ == "F" ? 2 : 1));
        if (preview_) preview_->gotoAndStop(frame);
    }
    if (step2_) step2_->setVisible(true);
    if (step1_) step1_->setVisible(false);
    if (backButton_) backButton_->setVisible(false);
}

void RegistrationScreen::showStep1() {
    if (step2_) step2_->setVisible(false);
    if (step1_) step1_->setVisible(true);
    if (backButton_) backButton_->setVisible(true);
}

// Checks the form in the order name, email, passwords, and shows only the first failure. A failed
// check returns before the loading window opens and before anything is sent.
void RegistrationScreen::send() {
    auto text = [](const std::shared_ptr<TextFocusInput>& in) {
        return in && in->inputTxt() ? in->inputTxt()->text() : std::string();
    };
    const std::string name = text(nameInput());
    const std::string email = text(emailInput());
    const std::string password = text(passwordInput());
    const std::string confirm = text(confirmInput());
    const char* failure = nullptr;
    if (name.empty() || nameInput()->showsPlaceholder()) {
        failure = NAME_INVALID;
    } else if (email.empty() || !LoadingScreen::checkEmailAddInput(email)) {
        failure = EMAIL_INVALID;
    } else if (password != confirm) {
        failure = PASSWORD_MISMATCH;
    }
    if (failure) {
        if (alert_) alert_->setText(failure);
        return;
    }
    // Stay alive: the command may close windows and the model store may remove this screen.
    auto self = weak_from_this().lock();
    WindowLayer::getInstance()->openLoadingWindow();
    RegistrationInput input;
    input.charName = QORLogic::addString(name, NAME_WIDTH);
    input.gender = gender_;
    input.race = "H";
    input.classType = classType_;
    input.emailAddress = QORLogic::addString(email, EMAIL_WIDTH);
    input.password = password;
    GameCommand& command = *MainCommand::getInstance().gameCommand;
    // The form resets when the registration leads to a sign-in (onRegistered); a refusal leaves
    // the texts and the choice for the player to mend.
    if (isFacebookBuild()) {
        command.registCharacter(input);
    } else {
        command.registCharacterWeb(input);
    }
}

// Resets the fields first, which also restores the plain placeholders, then brings back the male
// warrior.
void RegistrationScreen::onRegistered() {
    resetInputs();
    setDefaultChoice();
}

void RegistrationScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    subs_.clear();
    for (auto& t : tweens_) {
        // Killed before the list is cleared, since afterwards no handle would be left to stop them
        // by.
        if (t) t->kill();
    }
    tweens_.clear();
}
