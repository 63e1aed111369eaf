// RegistrationScreen: the two-step form that creates an account and its character: step 1 the
// class and gender (three class options that change places when one is chosen, two gender
// buttons), step 2 the name, e-mail address and password twice with a preview of the figure. It
// checks the fields in a fixed order (a name field still showing its prompt counts as empty),
// writes the first failure into its notice, and hands the registration to the game command. What
// the player typed and chose stays until a registration succeeds, so a refused one can be mended
// and sent again; its back button logs out. Main thread only.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "view/BaseScreen.h"
#include "view/TextFocusInput.h"
#include "view/screen/LoadingScreen.h"
#include "view/screen/HomeScreenEvents.h"

class RegistrationScreen : public BaseScreen {
  public:
    static constexpr const char* ART_CLASS = "_RegistrationScreen";
    static constexpr const char* ON_LOGOUT = HomeScreenEvents::ON_LOGOUT;
    static constexpr int NAME_WIDTH = 30;
    static constexpr int EMAIL_WIDTH = 256;

    static constexpr const char* NAME_INVALID = "Name of character is invalid!";
    static constexpr const char* EMAIL_INVALID = LoadingScreen::EMAIL_INVALID;
    static constexpr const char* PASSWORD_MISMATCH = "Your re-type password is not correct!";

    static constexpr const char* NAME_PLACEHOLDER = "Username";
    static constexpr const char* EMAIL_PLACEHOLDER = "Email address";
    static constexpr const char* PASSWORD_PLACEHOLDER = "Password";
    static constexpr const char* CONFIRM_PLACEHOLDER = "Verify Password";

    static constexpr int64_t CHOSEN_MOVE_MS = 500;
    static constexpr int64_t CLICKED_MOVE_MS = 400;

    RegistrationScreen();
    ~RegistrationScreen() override;

    // "Druid", "Warrior", "Rogue" for "D", "W", "R"; "female", "male" for "F", "M".
    static std::string classLabel(const std::string& letter);
    static std::string genderLabel(const std::string& letter);
    static std::string classDescription(const std::string& letter);

    // The user's actions, as the art's buttons trigger them.
    void chooseGender(const std::string& letter);
    void chooseClass(const std::string& optionName);
    void showStep2();
    void showStep1();
    // The checks and, when they pass, the registration request.
    void send();

    const std::string& gender() const { return gender_; }
    const std::string& classType() const { return classType_; }
    const std::string& chosenOption() const { return chosenOption_; }
    const std::shared_ptr<TextFocusInput>& nameInput() const { return inputs_[0]; }
    const std::shared_ptr<TextFocusInput>& emailInput() const { return inputs_[1]; }
    const std::shared_ptr<TextFocusInput>& passwordInput() const { return inputs_[2]; }
    const std::shared_ptr<TextFocusInput>& confirmInput() const { return inputs_[3]; }

    const char* kindName() const override { return "RegistrationScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    struct Option {
        std::string name;
        std::string letter;
        std::shared_ptr<qor::MovieClip> clip;
    };
    Option* option(const std::string& name);
    void setDefaultChoice();
    void updateTexts();
    void setSelectedLook(Option& o, bool selected);
    void moveTo(Option& o, const qor::Point& target, int64_t ms, bool curved);
    void resetInputs();
    void onRegistered();
    void updateMask(const std::shared_ptr<TextFocusInput>& input);

    std::shared_ptr<qor::DisplayObjectContainer> step1_;
    std::shared_ptr<qor::DisplayObjectContainer> step2_;
    std::shared_ptr<qor::DisplayObject> backButton_;
    std::shared_ptr<qor::MovieClip> femaleBtn_;
    std::shared_ptr<qor::MovieClip> maleBtn_;
    std::shared_ptr<qor::MovieClip> chosenGenderBtn_;
    std::shared_ptr<qor::MovieClip> preview_;
    std::shared_ptr<qor::TextField> charDesc_;
    std::shared_ptr<qor::TextField> alert_;
    std::shared_ptr<qor::TextField> typeText1_;
    std::shared_ptr<qor::TextField> typeText2_;
    // In the preview's order: rogueOption, warriorOption, druidOption.
    std::array<Option, 3> options_;
    std::array<std::shared_ptr<TextFocusInput>, 4> inputs_;
    std::string gender_ = "M";
    std::string classType_ = "W";
    std::string chosenOption_;
    qor::SubscriptionBag subs_;
    std::vector<std::shared_ptr<qor::Tween>> tweens_;
};
