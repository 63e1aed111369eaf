// LoadingScreen: the first screen: the loading bar with its percentage and the splash while the
// content modules load, then the sign-in form (e-mail and password fields prefilled from the
// cookie, the sign-in button and the button that leads to registration). It hands the sign-in to
// the game command and raises its two events on the model store. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/BaseScreen.h"
#include "view/TextFocusInput.h"

class LoadingScreen : public BaseScreen {
  public:
    static constexpr const char* ART_CLASS = "_LoadingScreen";
    static constexpr const char* SHOW_SPLASHING_COMPLETE = "showSplashingComplete";
    static constexpr const char* ON_CREATE_NEW_CHARACTER = "createNewCharacter";
    static constexpr int EMAIL_WIDTH = 256;
    // The notice of an address that the check refuses (the registration shows the same).
    static constexpr const char* EMAIL_INVALID = "Your email is invalid!";

    LoadingScreen();
    ~LoadingScreen() override;

    // True: the form comes in at once when the screen reaches the display, without the splash.
    bool isShowLoginBox() const { return isShowLoginBox_; }
    void setIsShowLoginBox(bool show) { isShowLoginBox_ = show; }

    // Plays the art from frame 2 to its end, then sets up the form.
    void onChangeToLoginScreen();
    void showSplashing();
    void removeSplashing();

    // The bar and the text for a percentage (capped at 100).
    void showPercent(int percent);
    // The address check of the form and the registration: the whole text must be a mailbox name
    // and a host of two or more labels ending in a top-level name; no blanks around it.
    static bool checkEmailAddInput(const std::string& text);
    // The starting percentage from the start-up document's phomSize and swfList size.
    static int startingPercent();

    // The form's inputs (null until the form is in).
    const std::shared_ptr<TextFocusInput>& emailInput() const { return emailInput_; }
    const std::shared_ptr<TextFocusInput>& passwordInput() const { return passwordInput_; }
    bool formShown() const { return formShown_; }

    const char* kindName() const override { return "LoadingScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void onAddedToStage();
    void onFormIn();
    void onSignInClick();
    void onCreateNewClick();

    bool isShowLoginBox_ = false;
    bool formShown_ = false;
    bool formRequested_ = false;
    double fillWidth_ = 0;
    std::shared_ptr<qor::MovieClip> clip_;
    std::shared_ptr<qor::DisplayObject> fill_;
    std::shared_ptr<qor::TextField> percent_;
    std::shared_ptr<qor::MovieClip> splashing_;
    std::shared_ptr<TextFocusInput> emailInput_;
    std::shared_ptr<TextFocusInput> passwordInput_;
    qor::Subscription addedSub_;
    qor::Subscription loadingSub_;
    qor::Subscription splashSub_;
    qor::Subscription formSub_;
    qor::SubscriptionBag buttonSubs_;
};
