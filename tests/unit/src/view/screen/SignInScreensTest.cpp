// The sign-in form and the registration screen with their shipped art, against the in-process
// stand-in login servers of SignInFixture.

#include "unit/src/view/ShippedArt.h"
#include "logic/QORLogic.h"
#include "model/init/LoadingData.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/driver/StageDriver.h"
#include "platform/tween/TweenManager.h"
#include "unit/src/control/game/SignInFixture.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LoadingScreen.h"
#include "view/screen/RegistrationScreen.h"

// Runs the real screens against the test login servers of the base fixture. Screens go on the
// stage through show(), taps and keys go through the driver, and the outcome is read from the
// store, the notices and the request count.
class SignInScreensTest : public SignInFixture {
  protected:
    void SetUp() override {
        SignInFixture::SetUp();
        auto set = ShippedArt::set({"loadingScreen.xml", "signin.xml"});
        // Chains two art sources: names defined in the sign-in set are built from it, all others
        // go on to the provider that was active before. setProvider returns that earlier provider,
        // which the lambda reads from the member at the time of each call.
        previous =
            ArtLibrary::setProvider([this, set](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
                if (set->hasDefinition(name)) return set->create(name);
                return previous(name);
            });
        driver = std::make_unique<qor::StageDriver>(*stage);
    }
    void TearDown() override {
        for (auto& screen : screens) screen->removeFromParent();
        // The lambda holds a pointer to this fixture, so the earlier provider has to be back in
        // place before the fixture is destroyed. The screens are taken off the stage first, while
        // their art source is still there.
        ArtLibrary::setProvider(previous);
        SignInFixture::TearDown();
    }

    // The screen on the stage under the window layer.
    template <typename T>
    std::shared_ptr<T> show(std::function<void(T&)> before = {}) {
        auto screen = std::make_shared<T>();
        if (before) before(*screen);
        stage->addChildAt(screen, 0);
        screens.push_back(screen);
        return screen;
    }
    // Advances the stage frame by frame without waiting for real time, so a test can stop at an
    // exact frame of an animation.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage->tickFrame();
    }
    std::shared_ptr<LoadingScreen> showForm() {
        // The login box is requested before the screen starts, and the form needs some frames to
        // appear; 20 are enough, which the expectation below confirms.
        auto screen = show<LoadingScreen>([](LoadingScreen& s) { s.setIsShowLoginBox(true); });
        ticks(20);
        EXPECT_TRUE(screen->formShown());
        return screen;
    }
    // A path that cannot be tapped fails the test with the driver's own message, so a wrong path
    // is not mistaken for a button that does nothing.
    void tap(const std::string& path) {
        std::string error;
        EXPECT_TRUE(driver->tap(path, error)) << error;
    }
    static std::string textOf(const std::shared_ptr<TextFocusInput>& in) { return in->inputTxt()->text(); }

    ArtLibrary::Provider previous;
    std::unique_ptr<qor::StageDriver> driver;
    std::vector<std::shared_ptr<BaseScreen>> screens;
};

// A plain TEST without the fixture, since the check is a static function that needs neither stage
// nor server.
TEST(LoadingScreenCheck, EmailAddressForm) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        // Addresses people really have.
        {"first.last@mail.example.com", true},
        {"a@b.cd", true},
        {"A-b_c@Host-1.Sub.INFO", true},
        {"x+tag@host.com", true},           // plus-addressing
        {"_x@host.com", true},              // an underscore first
        {"under_score@host.co.uk", true},
        {"x@host.museum", true},            // a long top-level name
        {"x@host.technology", true},
        {"o'brien@host.ie", true},
        {"x@sub-domain.host-name.org", true},
        {"123@456.net", true},
        {"x@host.xn--p1ai", true},          // an encoded international top-level name
        // Garbage.
        {"", false},
        {"xhost.com", false},               // no "@"
        {"x@@host.com", false},
        {"x@y@host.com", false},
        {"@host.com", false},               // no name
        {"x@", false},
        {"x@host", false},                  // one label
        {"x@host.c", false},                // a one-letter top-level name
        {"x@host.c0m", false},              // a digit in it
        {"x@.com", false},
        {"x@host..com", false},
        {"x@host.com.", false},
        {"x@-host.com", false},             // a label starting or ending with a hyphen
        {"x@host-.com", false},
        {"x@ho_st.com", false},             // underscores belong to names, not hosts
        {".x@host.com", false},             // dots at the ends of the name or doubled
        {"x.@host.com", false},
        {"x..y@host.com", false},
        {"x@host.com ", false},             // a blank anywhere
        {" x@host.com", false},
        {"x y@host.com", false},
        {"x@host .com", false},
        {"x\n@host.com", false},
        {"x@host.com\n", false},
        {"<x>@host.com", false},
        {"x,y@host.com", false},
        {"\"x\"@host.com", false},
        {"j\xc3\xb6rg@host.com", false},  // not plain ASCII
        {"x@h\xc3\xb6st.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadingScreen::checkEmailAddInput(c.text), c.ok) << '"' << c.text << '"';
    // Parts longer than mail systems take.
    EXPECT_TRUE(LoadingScreen::checkEmailAddInput(std::string(64, 'a') + "@host.com"));
    // One letter over the limit: 64 letters before the "@" pass in the line above, 65 do not.
    EXPECT_FALSE(LoadingScreen::checkEmailAddInput(std::string(65, 'a') + "@host.com"));
    // The limit holds for a host label as well: 64 letters in one label are refused although the
    // rest of the address is well formed.
    EXPECT_FALSE(LoadingScreen::checkEmailAddInput("x@" + std::string(64, 'h') + ".com"));
}

TEST_F(SignInScreensTest, ProgressStartsFromTheHeadStartAndShowsAtMostOneHundred) {
    // Both sizes have to be in the init document before the screen is created. With 500 for each,
    // the head start is half of the total, and the bar opens at 50%.
    store().init()->document_element().append_child("phomSize").text().set("500");
    store().init()->document_element().append_child("swfList").append_attribute("size").set_value("500");
    auto screen = show<LoadingScreen>();
    auto percent = screen->content->findAs<qor::TextField>("percent");
    auto fill = screen->content->findByPath("loadingBar.child");
    ASSERT_TRUE(percent && fill);
    EXPECT_EQ(percent->text(), "50%");
    const double w = fill->width();
    // The fill slides in from the left: its x runs from minus its width at 0% to 0 at 100%. With a
    // width of 200, half progress would put it at -100.
    EXPECT_DOUBLE_EQ(fill->x(), -w / 2);
    // Values above 100 are cut off in both places, so 150 reads "100%" and the fill stops at 0 and
    // does not run past the bar.
    store().loadingData()->setLoadingPercent(150);
    EXPECT_EQ(percent->text(), "100%");
    EXPECT_DOUBLE_EQ(fill->x(), 0);
    store().loadingData()->setLoadingPercent(0);
    EXPECT_DOUBLE_EQ(fill->x(), -w);
    // The fill shows only inside the bar.
    auto bar = screen->content->findByPath("loadingBar");
    ASSERT_TRUE(bar->scrollRect());
    // At 0% the fill lies a full width to the left of the bar. Bounds no wider than the clip
    // rectangle show that this part is cut off; the extra 0.5 allows for rounding.
    EXPECT_LE(bar->getBounds(stage.get()).width, bar->scrollRect()->width + 0.5);
}

TEST_F(SignInScreensTest, SplashPlaysToItsEndBeforeAnnouncingIt) {
    int announced = 0;
    auto sub = store().subscribe(LoadingScreen::SHOW_SPLASHING_COMPLETE, [&](qor::Event&) { ++announced; });
    auto screen = show<LoadingScreen>();
    auto splash = screen->content->findAs<qor::MovieClip>("splashing");
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->visible());
    // Stops two frames short of the end, where nothing may be announced yet. The three ticks that
    // follow cross the end, so the test does not depend on the exact frame on which the
    // announcement comes.
    ticks(splash->totalFrames() - 2);
    EXPECT_EQ(announced, 0);
    ticks(3);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(splash->visible());
    // Two more full lengths would announce again if the clip looped or its end handler stayed
    // active.
    ticks(splash->totalFrames() * 2);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(screen->formShown());
}

TEST_F(SignInScreensTest, FormStandsPrefilledFromTheCookieAndSignsInWithIt) {
    // The saved address is padded to 256 characters and the form has to trim it. It is saved
    // before the form opens, because the fields are filled from it on opening.
    QORLogic::onSavedInformation("QorTest", {padded("warrior@qorvandel.test", 256), kPassword});
    auto screen = showForm();
    EXPECT_EQ(textOf(screen->emailInput()), "warrior@qorvandel.test") << "trimmed placeholder";
    EXPECT_EQ(textOf(screen->passwordInput()), kPassword);
    EXPECT_TRUE(screen->passwordInput()->inputTxt()->displayAsPassword());
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_LOGIN_DATA, [&](qor::Event&) { ++updates; });
    tap("*.signinBtn");
    // The update event marks a finished login, and the name checked next comes from the server's
    // account, not from anything entered in the form.
    ASSERT_TRUE(runUntil([&] { return updates == 1; }));
    EXPECT_EQ(store().loginData()->pCharName, "Brannoc");
}

TEST_F(SignInScreensTest, LaunchEmailReplacesTheSavedAddress) {
    QORLogic::onSavedInformation("QorTest", {padded("warrior@qorvandel.test", 256), kPassword});
    // Both sources are present, the saved address and the one passed at launch, so the field shows
    // which of them wins.
    store().setFbEmail(std::string("druid@qorvandel.test"));
    auto screen = showForm();
    EXPECT_EQ(textOf(screen->emailInput()), "druid@qorvandel.test");
}

TEST_F(SignInScreensTest, WithoutACookieTheFieldsAreEmptyAndNothingIsSent) {
    countOn("loginDataSG");
    auto screen = showForm();
    EXPECT_EQ(textOf(screen->emailInput()), "");
    EXPECT_EQ(textOf(screen->passwordInput()), "");
    tap("*.signinBtn");
    // The condition is never true, so the loop runs for the whole time given. Only after such a
    // wait does a count of zero requests mean that nothing was sent.
    runUntil([] { return false; }, 200);
    EXPECT_EQ(totalRequests(), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{LoadingScreen::EMAIL_INVALID}) << "the form says why";
}

TEST_F(SignInScreensTest, ARefusedAddressSaysWhyAndKeepsWhatWasTyped) {
    countOn("loginDataSG");
    auto screen = showForm();
    // The tap gives the field the focus, and textInput then types into whatever has it, so the
    // order of tap and text decides which field is filled.
    tap("*.userEmailInput.inputContent");
    // The host has a single label, which the address check refuses; adding ".test" further down is
    // enough to make it valid.
    stage->textInput("warrior@qorvandel");
    tap("*.passwordInput.inputContent");
    stage->textInput(kPassword);
    tap("*.signinBtn");
    runUntil([] { return false; }, 200);
    EXPECT_EQ(totalRequests(), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{LoadingScreen::EMAIL_INVALID});
    EXPECT_EQ(textOf(screen->emailInput()), "warrior@qorvandel");
    EXPECT_EQ(textOf(screen->passwordInput()), kPassword);

    // Mended, the same form signs in.
    WindowLayer::getInstance()->closeAllWindow();
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_LOGIN_DATA, [&](qor::Event&) { ++updates; });
    tap("*.userEmailInput.inputContent");
    // Moves the caret to the end first, as the tap may have placed it inside the text; ".test"
    // then completes the address and does not split it.
    stage->keyDown(qor::Keyboard::END);
    stage->textInput(".test");
    tap("*.signinBtn");
    ASSERT_TRUE(runUntil([&] { return updates == 1; }));
    // The count covers the refused attempt too, so exactly one shows that the first tap sent
    // nothing.
    EXPECT_EQ(totalRequests(), 1);
}

TEST_F(SignInScreensTest, CreateButtonAsksForRegistration) {
    int asked = 0;
    auto sub = store().subscribe(LoadingScreen::ON_CREATE_NEW_CHARACTER, [&](qor::Event&) { ++asked; });
    showForm();
    tap("*.createNewBtn");
    EXPECT_EQ(asked, 1);
}

TEST_F(SignInScreensTest, RegistrationChecksRunInOrderAndSendNothingOnFailure) {
    countOn("registingDataSG");
    auto screen = show<RegistrationScreen>();
    // Opens the second step, which holds the register button and the notice text used by all the
    // cases.
    screen->showStep2();
    auto alert = screen->content->findAs<qor::TextField>("registerForm.alert");
    ASSERT_TRUE(alert);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* notice;
    };
    // The checks run in the order name, address, passwords and stop at the first failure. Each
    // case therefore leaves the later fields bad as well: with "Fernleaf" typed and the rest
    // untouched, the address notice appears although the passwords would fail too.
    const Case cases[] = {
        {"untouched fields: the name still shows its prompt", [] {}, RegistrationScreen::NAME_INVALID},
        {"a name focused and left empty shows its prompt again",
         [&] {
             stage->setFocus(screen->nameInput()->inputTxt().get());
             stage->setFocus(nullptr);
         },
         RegistrationScreen::NAME_INVALID},
        {"an emptied name", [&] { screen->nameInput()->inputTxt()->setText(""); },
         RegistrationScreen::NAME_INVALID},
        {"a typed name, the untouched address fails",
         [&] { screen->nameInput()->inputTxt()->setText("Fernleaf"); }, RegistrationScreen::EMAIL_INVALID},
        {"the prompt's word typed by the player is a name",
         [&] {
             stage->setFocus(screen->nameInput()->inputTxt().get());
             // Types the same word the prompt shows. The notice then moves on to the address, so a
             // field must remember whether the player typed in it and cannot just compare its text
             // with the prompt.
             stage->textInput(RegistrationScreen::NAME_PLACEHOLDER);
             stage->setFocus(nullptr);
         },
         RegistrationScreen::EMAIL_INVALID},
        {"untouched passwords differ",
         [&] {
             // The password fields are left alone here, and their prompts must not pass as two
             // equal passwords.
             screen->nameInput()->inputTxt()->setText("Fernleaf");
             screen->emailInput()->inputTxt()->setText("new@qorvandel.test");
         },
         RegistrationScreen::PASSWORD_MISMATCH},
        {"typed passwords differ",
         [&] {
             screen->nameInput()->inputTxt()->setText("Fernleaf");
             screen->emailInput()->inputTxt()->setText("new@qorvandel.test");
             screen->passwordInput()->inputTxt()->setText("one");
             screen->confirmInput()->inputTxt()->setText("two");
         },
         RegistrationScreen::PASSWORD_MISMATCH},
    };
    for (const Case& c : cases) {
        for (auto in :
             {screen->nameInput(), screen->emailInput(), screen->passwordInput(), screen->confirmInput()}) {
            // Puts the prompts back before each case, because all cases share one screen and would
            // otherwise start with the texts of the one before.
            in->reset();
        }
        c.arrange();
        tap("*.registBtn");
        EXPECT_EQ(alert->text(), c.notice) << c.what;
    }
    runUntil([] { return false; }, 200);
    EXPECT_EQ(totalRequests(), 0);
    // Failed checks report in the form's own text and open no window.
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
}

TEST_F(SignInScreensTest, ChoosingClassAndGenderMovesOptionsAndSetsTheTexts) {
    auto screen = show<RegistrationScreen>();
    auto form = screen->content->findAs<qor::DisplayObjectContainer>("desiredCharacterForm");
    auto warrior = form->findAs<qor::MovieClip>("warriorOption");
    auto rogue = form->findAs<qor::MovieClip>("rogueOption");
    auto type = form->findAs<qor::TextField>("characterType");
    ASSERT_TRUE(warrior && rogue && type);
    EXPECT_EQ(type->text(), "Warrior male");
    EXPECT_EQ(warrior->currentFrame(), 1);
    EXPECT_TRUE(rogue->isPlaying()) << "the unselected look plays";
    // Copies the coordinates before the tap, since the two options then trade places and the clips
    // no longer tell where they stood.
    const qor::Point chosenPlace{warrior->x(), warrior->y()};
    const qor::Point roguePlace{rogue->x(), rogue->y()};

    tap("*.rogueOption");
    // Finishes the running tweens at their end values, so the positions below can be compared
    // exactly without waiting for the movement.
    qor::TweenManager::main().killAll(true);
    EXPECT_EQ(rogue->x(), chosenPlace.x);
    EXPECT_EQ(rogue->y(), chosenPlace.y);
    EXPECT_EQ(warrior->x(), roguePlace.x);
    EXPECT_EQ(warrior->y(), roguePlace.y);
    EXPECT_EQ(rogue->currentFrame(), 1);
    EXPECT_FALSE(rogue->isPlaying());
    EXPECT_TRUE(warrior->isPlaying());
    // The dark tint marks the option that is not chosen. After the swap it has to be on the
    // warrior and gone from the rogue.
    EXPECT_FALSE(warrior->findByPath("char")->filters().empty()) << "tinted black";
    EXPECT_TRUE(rogue->findByPath("char")->filters().empty());
    EXPECT_EQ(screen->classType(), "R");

    tap("*.femalebtn");
    EXPECT_EQ(type->text(), "Rogue female");
    EXPECT_EQ(form->findAs<qor::MovieClip>("femalebtn")->currentFrame(), 2);
    EXPECT_EQ(form->findAs<qor::MovieClip>("maleBtn")->currentFrame(), 1);
    // The gender also applies to the options that are not chosen, so the warrior shows his female
    // figure even though the rogue is selected.
    EXPECT_EQ(warrior->findAs<qor::MovieClip>("char2")->currentFrame(), 2);
    EXPECT_NE(screen->content->findAs<qor::TextField>("registerForm.charDesc")->text().find("Rogue"),
              std::string::npos);

    // Selecting hides the choice and the back button together, and cancelling must bring both
    // back; otherwise the player would be left without a way out of the screen.
    tap("*.selectCharacterButton");
    EXPECT_EQ(screen->content->findAs<qor::MovieClip>("registerForm.character")->currentFrame(), 2)
        << "Rogue female";
    EXPECT_FALSE(form->visible());
    EXPECT_FALSE(screen->content->findByPath("backButton")->visible());
    tap("*.cancelBtn");
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(screen->content->findByPath("backButton")->visible());
}

TEST_F(SignInScreensTest, ASendGoesOutPaddedAndTheFormResetsOnSuccess) {
    // Both services are counted because a successful registration is followed by a login, which
    // makes two requests in total.
    countOn("registingDataSG");
    countOn("loginDataSG");
    auto screen = show<RegistrationScreen>();
    tap("*.druidOption");
    tap("*.femalebtn");
    qor::TweenManager::main().killAll(true);
    screen->showStep2();
    auto alert = screen->content->findAs<qor::TextField>("registerForm.alert");
    tap("*.registBtn");  // an earlier failed check leaves its notice
    ASSERT_EQ(alert->text(), RegistrationScreen::NAME_INVALID);
    screen->nameInput()->inputTxt()->setText("Fernleaf");
    // The plus sign checks the encoding of the request as well: the account is later looked up by
    // this exact address, which would fail if the sign had arrived as a blank.
    screen->emailInput()->inputTxt()->setText("fern+game@qorvandel.test");
    screen->passwordInput()->inputTxt()->setText(kPassword);
    screen->confirmInput()->inputTxt()->setText(kPassword);
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_LOGIN_DATA, [&](qor::Event&) { ++updates; });
    tap("*.registBtn");
    // Until the answer the form stays as it was sent.
    EXPECT_EQ(textOf(screen->nameInput()), "Fernleaf");
    EXPECT_EQ(screen->classType(), "D");

    ASSERT_TRUE(runUntil([&] { return updates == 1; }));
    // Finding the account by the bare address shows that the padding of the request does not end
    // up in the stored data.
    auto account = accounts.findByEmail("fern+game@qorvandel.test");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->charName, "Fernleaf");
    EXPECT_EQ(account->classType, "D");
    EXPECT_EQ(account->gender, "F");
    EXPECT_EQ(totalRequests(), 2);
    // Signed in: the placeholders and Warrior male are back; step 2 and the notice stay.
    EXPECT_EQ(textOf(screen->nameInput()), RegistrationScreen::NAME_PLACEHOLDER);
    EXPECT_EQ(textOf(screen->passwordInput()), RegistrationScreen::PASSWORD_PLACEHOLDER);
    EXPECT_FALSE(screen->passwordInput()->inputTxt()->displayAsPassword()) << "a placeholder shows plainly";
    // The choice goes back from D and F to W and M, so a second registration would not silently
    // start with the class and gender of the first.
    EXPECT_EQ(screen->classType(), "W");
    EXPECT_EQ(screen->gender(), "M");
    EXPECT_EQ(alert->text(), RegistrationScreen::NAME_INVALID);
    EXPECT_TRUE(screen->content->findByPath("registerForm")->visible());
}

TEST_F(SignInScreensTest, ARegistrationTheServerRefusesKeepsTheForm) {
    countOn("registingDataSG");
    auto screen = show<RegistrationScreen>();
    tap("*.rogueOption");
    tap("*.femalebtn");
    qor::TweenManager::main().killAll(true);
    screen->showStep2();
    // The address belongs to a ready account: the server refuses it.
    screen->nameInput()->inputTxt()->setText("Second");
    screen->emailInput()->inputTxt()->setText("warrior@qorvandel.test");
    for (auto in : {screen->passwordInput(), screen->confirmInput()}) {
        // The passwords are typed through the focus and not set directly, as a player would enter
        // them. The check for hidden characters after the refusal relies on the fields having left
        // their prompt state.
        stage->setFocus(in->inputTxt().get());
        stage->textInput("pw1");
    }
    stage->setFocus(nullptr);
    tap("*.registBtn");
    // Waits for the notice, as a refused registration raises no login update that the test could
    // wait for.
    ASSERT_TRUE(runUntil([&] { return !notices().empty(); }));
    EXPECT_EQ(notices(), std::vector<std::string>{"SG: address taken"});
    EXPECT_EQ(totalRequests(), 1);
    EXPECT_EQ(textOf(screen->nameInput()), "Second");
    EXPECT_EQ(textOf(screen->emailInput()), "warrior@qorvandel.test");
    EXPECT_EQ(textOf(screen->passwordInput()), "pw1");
    EXPECT_EQ(textOf(screen->confirmInput()), "pw1");
    EXPECT_TRUE(screen->passwordInput()->inputTxt()->displayAsPassword());
    EXPECT_EQ(screen->classType(), "R");
    EXPECT_EQ(screen->gender(), "F");
    // Text fields, class, gender and the chosen option are all checked, since the player should
    // have to correct nothing but the address.
    EXPECT_EQ(screen->chosenOption(), "rogueOption");

    // Mended and sent again, it goes through.
    WindowLayer::getInstance()->closeAllWindow();
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_LOGIN_DATA, [&](qor::Event&) { ++updates; });
    // Only the address changes. The passwords and the class come from the refused attempt, and the
    // new account with class R shows that they were still in the form.
    screen->emailInput()->inputTxt()->setText("second@qorvandel.test");
    tap("*.registBtn");
    ASSERT_TRUE(runUntil([&] { return updates == 1; }));
    ASSERT_TRUE(accounts.findByEmail("second@qorvandel.test"));
    EXPECT_EQ(accounts.findByEmail("second@qorvandel.test")->classType, "R");
}

TEST_F(SignInScreensTest, EnterOnStepOneSendsAndBackLogsOut) {
    countOn("registingDataSG");
    auto screen = show<RegistrationScreen>();
    screen->nameInput()->inputTxt()->setText("Keypress");
    screen->emailInput()->inputTxt()->setText("key@qorvandel.test");
    screen->passwordInput()->inputTxt()->setText("same");
    screen->confirmInput()->inputTxt()->setText("same");
    // A key press goes to the focused object. With the focus on the back button and not in a text
    // field, this shows that the screen itself reacts to Enter, here without showStep2() having
    // been called.
    stage->setFocus(screen->content->findByPath("backButton").get());
    std::string error;
    ASSERT_TRUE(driver->key("enter", error));
    // Waits for the request to be counted and not for the login, because the test only needs to
    // know that Enter sent the form.
    ASSERT_TRUE(runUntil([&] { return totalRequests() == 1; }));

    int logouts = 0;
    auto sub = store().subscribe(RegistrationScreen::ON_LOGOUT, [&](qor::Event&) { ++logouts; });
    // The request may have left a window open over the screen, so the windows are closed before
    // the back button is tapped.
    WindowLayer::getInstance()->closeAllWindow();
    tap("*.backButton");
    EXPECT_EQ(logouts, 1);
}

