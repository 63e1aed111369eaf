/*
 * Takes the whole application shell through start-up, sign-in, registration and logout without a
 * real server. Each start uses a temporary content folder whose init.xml names the modules to
 * load; the shell fetches it, plays the splash, loads the modules and shows the sign-in form.
 * Tests then set login data or raise store events and look at the shell's state and layers. The
 * store, the window layer and the effect layer are singletons, so the fixture resets them around
 * each test. Loaded modules last for the whole process and are handed from test to test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Main.h"
#include "control/MainCommand.h"
#include "control/init/InitCommand.h"
#include "control/sound/SoundCommand.h"
#include "model/init/LoadingData.h"
#include "platform/display/MovieClip.h"
#include "model/MainData.h"
#include "model/init/ApplicationDomainData.h"
#include "model/login/LoginData.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"
#include "unit/platform/store/TempDataDir.h"
#include "view/effect/EffectLayer.h"
#include "view/screen/Background.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LoadingScreen.h"
#include "view/screen/RegistrationScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

namespace fs = std::filesystem;

namespace {

// A content folder with the shipped sign-in art and a small start-up document.
struct ContentFolder {
    fs::path root;
    // The argument goes into init.xml as the isFacebook flag: "0" leads to the sign-in form, "1"
    // to the social sign-in.
    explicit ContentFolder(const std::string& isFacebook) {
        std::string tmpl = (fs::temp_directory_path() / "qor-shell-XXXXXX").string();
        // mkdtemp writes the final name into the buffer it is given, so the template must be a
        // modifiable string.
        root = mkdtemp(tmpl.data());
        fs::create_directories(root / "lib/swfList");
        const fs::path lib = fs::path(QOR_SOURCE_DIR) / "assets/lib/swfList";
        std::string list;
        for (const char* module : {"signin.xml", "foundation.xml", "windows.xml"}) {
            // A module that is absent is left out of the folder and of the list alike, so init.xml
            // never names a file that is not there.
            if (!fs::exists(lib / module)) continue;
            fs::copy_file(lib / module, root / "lib/swfList" / module);
            list += std::string("<swfFile src=\"lib/swfList/") + module + "\"/>";
        }
        // Not optional, unlike the modules above: copy_file throws if it is missing.
        fs::copy_file(lib / "loadingScreen.xml", root / "lib/swfList/loadingScreen.xml");
        std::ofstream(root / "init.xml")
            << "<data><versionCode>117</versionCode><isFacebook>" << isFacebook
            << "</isFacebook><cookieName>ShellTest</cookieName><serverLocation>SG</serverLocation>"
               "<swfLoading src=\"lib/swfList/loadingScreen.xml\"/><swfList size=\"1000\">"
            << list << "</swfList><phomSize>0</phomSize><dataConfig/></data>";
    }
    ~ContentFolder() {
        std::error_code ec;
        // The error_code overload does not report failures by throwing, which matters in a
        // destructor.
        fs::remove_all(root, ec);
    }
};

}  // namespace

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears what an earlier test in this process may have left, before a shell subscribes to
        // anything.
        MainData::getInstance().resetForTests();
        WindowLayer::resetForTests();
        EffectLayer::resetForTests();
        stage = std::make_shared<qor::Stage>();
    }
    void TearDown() override {
        // The shell leaves the stage and is released before the singletons are reset, so it is not
        // around to react to the reset or to hold on to old layers.
        stage->removeChildren();
        shell.reset();
        WindowLayer::resetForTests();
        EffectLayer::resetForTests();
        MainData::getInstance().resetForTests();
    }

    MainData& store() { return MainData::getInstance(); }

    bool runUntil(const std::function<bool()>& pred, int64_t ms = 20000) {
        // Runs the main loop until the condition holds or the time is up. A timeout returns false,
        // so callers assert on the result.
        return qor::EventLoop::main().runUntil(pred, ms, 10);
    }

    // Places a shell on the stage and runs the start-up to the sign-in form (or the social sign-in).
    void start(const std::string& isFacebook = "0", LaunchParameters extra = {}) {
        content = std::make_unique<ContentFolder>(isFacebook);
        LaunchParameters p = std::move(extra);
        // Written last, so a gamepath among the extra parameters is replaced by the temporary
        // folder.
        p["gamepath"] = content->root.string();
        shell = std::make_shared<Main>(p);
        stage->addChild(shell);
        // The waits follow the states in order: Fetching, Splash, LoadingContent. A failed ASSERT
        // leaves this helper but not the test that called it.
        ASSERT_TRUE(runUntil([&] { return shell->state() != Main::State::Fetching; })) << "no loading module";
        ASSERT_EQ(shell->state(), Main::State::Splash) << shell->failure();
        ASSERT_TRUE(runUntil([&] { return shell->state() != Main::State::Splash; }))
            << "the splash never ended";
        // The content modules load once per process; a later test hands the same domains over again.
        if (loadedDomains && MainCommand::getInstance().initCommand->countLoadSwfFinish() > 0) {
            store().setAplicationDomainData(loadedDomains);
        }
        ASSERT_TRUE(runUntil([&] { return shell->state() != Main::State::LoadingContent; }))
            << "modules never ready";
        // Kept from the first successful start, for the tests after it.
        if (!loadedDomains) loadedDomains = store().aplicationDomainData();
    }

    bool formShown() {
        // The screen pointer is tested on each round because the shell drops and recreates the
        // screen.
        return runUntil([&] { return shell->loadingScreen && shell->loadingScreen->formShown(); }, 5000);
    }

    // Puts the reply code into the store's login data and sets it again, which is what the shell
    // reacts to. Its state has changed by the time this returns, so tests check it without running
    // the loop. "0" opens the home screen, "1" the sign-in form, and "3" changes nothing.
    void signInWith(const std::string& code) {
        auto login = store().loginData();
        login->setRespond(code);
        login->pCharName = std::string("Brannoc");
        store().setLoginData(login);
    }

    // The names come in child order, which is also the drawing order from back to front.
    std::vector<std::string> childNames(const qor::DisplayObjectContainer& c) const {
        std::vector<std::string> out;
        for (const auto& child : c.children()) out.push_back(child->name());
        return out;
    }

    // Declared before the shell and the stage, so it outlives them when the members are destroyed.
    ManualMainLoop loop;
    TempDataDir dataDir;
    std::shared_ptr<qor::Stage> stage;
    std::unique_ptr<ContentFolder> content;
    std::shared_ptr<Main> shell;
    // Static, because the fixture object is built anew for each test while the loaded modules
    // stay.
    static inline std::shared_ptr<ApplicationDomainData> loadedDomains;
};

TEST_F(ShellTest, StartsThroughSplashAndContentToTheSignInFormInsideSevenClippedLayers) {
    start();
    // The shell adds the closing slash to the gamepath.
    EXPECT_EQ(store().path(), content->root.string() + "/");
    EXPECT_EQ(shell->state(), Main::State::SignInForm);
    // The order is the stacking: windows must lie over screens and effects, and the debug layer
    // over everything.
    EXPECT_EQ(childNames(*shell),
              (std::vector<std::string>{"loadingLayer", "backgroundLayer", "registerScreenLayer",
                                        "homeScreenLayer", "effectLayer", "windowLayer", "debugLayer"}));
    EXPECT_FALSE(shell->debugLayer->visible());
    // Asserted first, since the size checks dereference it.
    ASSERT_TRUE(shell->scrollRect());
    EXPECT_EQ(shell->scrollRect()->width, 640);
    EXPECT_EQ(shell->scrollRect()->height, 960);
    EXPECT_EQ(shell->windowLayer->getChildAt(0), shell->windowLayerChild);
    ASSERT_TRUE(shell->loadingScreen);
    EXPECT_EQ(shell->loadingScreen->parent(), shell->loadingLayer.get());
    EXPECT_TRUE(formShown());
    EXPECT_EQ(shell->effectLayer->numChildren(), 0) << "the effect layer waits for the first sign-in";
}

TEST_F(ShellTest, TheSplashPlaysToItsEndBeforeTheModulesAndTheFormComesAfterTheSounds) {
    MainCommand::getInstance();  // the registry comes first, as with the shell
    std::vector<std::string> order;
    // Looked up afresh at each call, because the screen and its content do not exist until the
    // loading module has arrived.
    auto splashClip = [&]() -> std::shared_ptr<qor::MovieClip> {
        if (!shell || !shell->loadingScreen || !shell->loadingScreen->content) return nullptr;
        return shell->loadingScreen->content->findAs<qor::MovieClip>("splashing");
    };
    // Subscribed before the shell, so each of these hears its event before the shell acts on it.
    auto a = store().loadingData()->subscribe(LoadingData::LOAD_lOADING_COMPLETE,
                                              [&](qor::Event&) { order.push_back("loading module"); });
    auto b = store().subscribe(LoadingScreen::SHOW_SPLASHING_COMPLETE, [&](qor::Event&) {
        auto clip = splashClip();
        // Reaching the last frame is what separates a splash that played out from one that was cut
        // off.
        const bool atEnd = clip && clip->currentFrame() == clip->totalFrames();
        order.push_back(atEnd ? "splash at its last frame" : "splash cut short");
        // This listener runs before the shell's own, so the shell must still be in Splash here.
        // Any other state would mean it moved on early.
        if (shell->state() != Main::State::Splash) order.push_back("modules requested during the splash");
    });
    auto c = store().subscribe(MainData::UPDATE_APP_DOMAIN_DATA, [&](qor::Event&) {
        // Records what is true at the moment the modules are announced: the sound library must
        // already be built by then.
        order.push_back(MainCommand::getInstance().soundCommand->libraryBuilt() ? "sounds built" : "modules ready");
    });
    start();
    ASSERT_TRUE(formShown());
    order.push_back("form in");
    // The sound command subscribed when the registry was made: it builds its library first.
    EXPECT_EQ(order, (std::vector<std::string>{"loading module", "splash at its last frame", "sounds built", "form in"}));
}

TEST_F(ShellTest, LaunchParametersGivenAndEmpty) {
    // Mixes given and empty parameters: an empty value has to look the same as one never passed,
    // so the store reports nullopt and not an empty string.
    start("0", {{"access_token", "tok"},
                {"expire_time", ""},
                {"udid", "42"},
                {"email", "fb@qorvandel.test"},
                {"code", ""}});
    EXPECT_EQ(store().accessToken(), "tok");
    EXPECT_EQ(store().expireDate(), std::nullopt) << "present but empty: left unset";
    EXPECT_EQ(store().uId(), "42");
    EXPECT_EQ(store().authenticationCode(), std::nullopt);
    ASSERT_TRUE(formShown());
    // The email parameter goes into the form's input field, which does not exist before the form
    // is shown; hence the wait above.
    EXPECT_EQ(shell->loadingScreen->emailInput()->inputTxt()->text(), "fb@qorvandel.test");
}

TEST_F(ShellTest, AStartUpFetchThatFailsShowsWhatFailedInsteadOfHanging) {
    struct Case {
        const char* what;
        LaunchParameters parameters;
        std::string expectedPath;
    };
    // The process id keeps test programs that run side by side out of each other's folder.
    const fs::path empty = fs::temp_directory_path() / ("qor-shell-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    // The path is the gamepath plus a slash, so an empty gamepath becomes "/". Leaving the
    // parameter out is a different case and falls back to "assets/".
    const std::vector<Case> cases = {
        {"no gamepath: assets/ of the working folder", {}, "assets/"},
        {"an empty gamepath gives the path /", {{"gamepath", ""}}, "/"},
        {"a folder without init.xml", {{"gamepath", empty.string()}}, empty.string() + "/"},
    };
    const fs::path cwd = fs::current_path();
    // The working folder belongs to the whole process, so it is saved above and put back after the
    // loop.
    fs::current_path(empty);  // no assets/ here
    for (const Case& c : cases) {
        store().resetForTests();
        std::string reported;
        shell = std::make_shared<Main>(c.parameters);
        // Set before the shell joins the stage, so a failure during the fetch cannot slip past it.
        shell->setOnFailure([&](const std::string& why) { reported = why; });
        stage->addChild(shell);
        EXPECT_EQ(store().path(), c.expectedPath) << c.what;
        ASSERT_TRUE(runUntil([&] { return shell->state() == Main::State::Failed; })) << c.what;
        EXPECT_NE(reported.find("init.xml"), std::string::npos) << c.what << ": " << reported;
        auto screen = shell->findAs<qor::DisplayObjectContainer>(Main::ERROR_SCREEN);
        ASSERT_TRUE(screen) << c.what;
        auto reason = screen->findAs<qor::TextField>("reason");
        ASSERT_TRUE(reason);
        // The player reads the same reason the callback received, not a general message.
        EXPECT_NE(reason->text().find(reported), std::string::npos);
        // Makes room for the next case, whose shell replaces this one.
        stage->removeChild(shell);
    }
    fs::current_path(cwd);
    fs::remove_all(empty);
}

TEST_F(ShellTest, AHostileContentFolderShowsTheErrorScreenAndNeverBlocks) {
    struct Case {
        const char* what;
        std::string gamepath;
        std::string reported;  // a part of what the error screen names
    };
    ContentFolder folder("0");
    // The loading-screen module's _LoadingScreen builds 21110 objects; every class under it fits.
    std::string huge = "<module name=\"huge\"><symbol class=\"_L0\"><rect w=\"1\" h=\"1\"/></symbol>";
    // Ten instances of the class below at each level: with itself counted, _L0 is 2 objects, _L1
    // 21, _L2 211 and _L3 2111. The top class therefore holds 10 * 2111 = 21110, built from a very
    // short file.
    for (int level = 1; level <= 4; ++level) {
        // The top level takes the name _LoadingScreen, the class the shell builds from this
        // module.
        huge += "<symbol class=\"" + std::string(level == 4 ? "_LoadingScreen" : "_L" + std::to_string(level)) + "\">";
        for (int i = 0; i < 10; ++i) huge += "<instance class=\"_L" + std::to_string(level - 1) + "\"/>";
        huge += "</symbol>";
    }
    // Overwrites the good module the folder was created with.
    std::ofstream(folder.root / "lib/swfList/loadingScreen.xml", std::ios::trunc) << huge << "</module>";
    const fs::path fifoFolder = folder.root / "fifo";
    const fs::path zeroFolder = folder.root / "zero";
    fs::create_directories(fifoFolder);
    fs::create_directories(zeroFolder);
    // Opening a FIFO for reading normally waits for a writer, and none ever comes, so a plain open
    // would hang the start-up.
    ASSERT_EQ(::mkfifo((fifoFolder / "init.xml").c_str(), 0600), 0);
    // This file has no end, so reading it to the end would never finish.
    fs::create_symlink("/dev/zero", zeroFolder / "init.xml");
    // The first case gets past init.xml and fails in the loading module, so the report names the
    // class; the others fail on init.xml itself. The last one treats a device as a folder.
    const std::vector<Case> cases = {
        {"a module whose class outgrows the object budget", folder.root.string(), "class _LoadingScreen"},
        {"init.xml is a FIFO", fifoFolder.string(), "init.xml"},
        {"init.xml links to /dev/zero", zeroFolder.string(), "init.xml"},
        {"the gamepath is /dev/zero", "/dev/zero", "init.xml"},
    };
    for (const Case& c : cases) {
        store().resetForTests();
        std::string reported;
        shell = std::make_shared<Main>(LaunchParameters{{"gamepath", c.gamepath}});
        shell->setOnFailure([&](const std::string& why) { reported = why; });
        stage->addChild(shell);
        // The short limit is part of the check: reaching Failed late counts as blocking.
        ASSERT_TRUE(runUntil([&] { return shell->state() == Main::State::Failed; }, 5000)) << c.what;
        EXPECT_NE(reported.find(c.reported), std::string::npos) << c.what << ": " << reported;
        auto screen = shell->findAs<qor::DisplayObjectContainer>(Main::ERROR_SCREEN);
        ASSERT_TRUE(screen) << c.what;
        auto reason = screen->findAs<qor::TextField>("reason");
        ASSERT_TRUE(reason) << c.what;
        EXPECT_NE(reason->text().find(c.reported), std::string::npos) << c.what;
        stage->removeChild(shell);
    }
}

TEST_F(ShellTest, SignInLogoutAndSignInAgainWithoutSplashOrReload) {
    start();
    ASSERT_TRUE(formShown());
    // Remembered so that the second sign-in can be shown to load nothing.
    const int modulesLoaded = MainCommand::getInstance().initCommand->countLoadSwfFinish();

    signInWith("0");
    EXPECT_EQ(shell->state(), Main::State::Home);
    EXPECT_FALSE(shell->loadingScreen);
    EXPECT_EQ(shell->loadingLayer->numChildren(), 0);
    ASSERT_TRUE(shell->background && shell->homeScreen);
    EXPECT_EQ(shell->background->parent(), shell->backgroundLayer.get());
    EXPECT_EQ(shell->homeScreen->parent(), shell->homeScreenLayer.get());
    EXPECT_EQ(shell->effectLayer->getChildAt(0), shell->effectLayerChild);
    // Holding the old screens keeps them alive, so the later comparison cannot be fooled by a new
    // object at a reused address.
    auto firstHome = shell->homeScreen;
    auto firstBackground = shell->background;

    // Raised on the store, as a screen would do, so the shell is tested through its own
    // subscription.
    store().raise(HomeScreen::ON_LOGOUT);
    EXPECT_EQ(shell->state(), Main::State::SignInForm);
    EXPECT_EQ(shell->homeScreenLayer->numChildren(), 0);
    EXPECT_EQ(shell->backgroundLayer->numChildren(), 0);
    EXPECT_EQ(shell->effectLayer->getChildAt(0), shell->effectLayerChild) << "the effect layer stays";
    ASSERT_TRUE(shell->loadingScreen);
    EXPECT_TRUE(shell->loadingScreen->isShowLoginBox());
    ASSERT_TRUE(formShown());
    auto splash = shell->loadingScreen->content->findByPath("splashing");
    // Either way is fine: the clip may be gone from the content or merely hidden.
    EXPECT_TRUE(!splash || !splash->visible()) << "no splash after a logout";

    signInWith("0");
    EXPECT_EQ(shell->state(), Main::State::Home);
    EXPECT_NE(shell->homeScreen, firstHome);
    EXPECT_NE(shell->background, firstBackground);
    EXPECT_EQ(MainCommand::getInstance().initCommand->countLoadSwfFinish(), modulesLoaded)
        << "nothing loaded again";
}

TEST_F(ShellTest, RegistrationAndLogoutFromIt) {
    start();
    ASSERT_TRUE(formShown());
    store().raise(LoadingScreen::ON_CREATE_NEW_CHARACTER);
    EXPECT_EQ(shell->state(), Main::State::Registration);
    EXPECT_FALSE(shell->loadingScreen);
    ASSERT_TRUE(shell->registerScreen && shell->background);
    EXPECT_EQ(shell->registerScreen->parent(), shell->registerScreenLayer.get());
    // A second create event is no longer heard.
    auto registration = shell->registerScreen;
    store().raise(LoadingScreen::ON_CREATE_NEW_CHARACTER);
    // The same object must still be there; a repeated event that built a second screen would show
    // up as a different pointer.
    EXPECT_EQ(shell->registerScreen, registration);

    store().raise(RegistrationScreen::ON_LOGOUT);
    EXPECT_EQ(shell->registerScreenLayer->numChildren(), 0);
    EXPECT_EQ(shell->backgroundLayer->numChildren(), 0);
    ASSERT_TRUE(shell->loadingScreen);
    EXPECT_TRUE(formShown());
    // A second logout with nothing to remove does nothing harmful.
    store().raise(HomeScreen::ON_LOGOUT);
    // Exactly one child: the extra logout must not stack a second loading screen on the first.
    EXPECT_EQ(shell->loadingLayer->numChildren(), 1);
}

TEST_F(ShellTest, AWindowLeftOpenClosesOnLogoutAndTheLayerStaysOnTop) {
    start();
    ASSERT_TRUE(formShown());
    signInWith("0");
    // Two kinds of window are left open, so the logout has to clear the whole list and the dimming
    // behind it.
    WindowLayer::getInstance()->openAlertWindow("left open");
    WindowLayer::getInstance()->openLoadingWindow();
    store().raise(HomeScreen::ON_LOGOUT);
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
    EXPECT_FALSE(WindowLayer::getInstance()->dimShown());
    EXPECT_TRUE(formShown());
    // Windows opened after the logout still stand over the sign-in form.
    auto later = WindowLayer::getInstance()->openAlertWindow("after logout");
    ASSERT_EQ(WindowLayer::getInstance()->windows().size(), 1u);
    EXPECT_EQ(WindowLayer::getInstance()->windows()[0], later);
    // The logout empties the window layer's contents but must keep the layer object in place, or
    // later windows would open off the stage.
    EXPECT_EQ(shell->windowLayer->getChildAt(0), shell->windowLayerChild);
    // A higher child index is drawn later, so windows cover the sign-in form.
    EXPECT_GT(shell->getChildIndex(shell->windowLayer.get()),
              shell->getChildIndex(shell->loadingLayer.get()));
}

TEST_F(ShellTest, SocialSignInCodesOneAndThree) {
    start("1");
    EXPECT_EQ(shell->state(), Main::State::SocialSignIn);
    ASSERT_TRUE(shell->loadingScreen);
    // The social sign-in uses the same loading screen but keeps the form hidden.
    EXPECT_FALSE(shell->loadingScreen->formShown());
    signInWith("3");
    EXPECT_EQ(shell->state(), Main::State::SocialSignIn) << "code 3 changes nothing";
    // The condition never holds, so this simply lets 600 ms pass; a form that came up late after
    // code 3 would be caught.
    runUntil([] { return false; }, 600);
    EXPECT_FALSE(shell->loadingScreen->formShown());
    // Code 1 leaves the social route, and the ordinary form appears.
    signInWith("1");
    EXPECT_EQ(shell->state(), Main::State::SignInForm);
    EXPECT_TRUE(formShown());
}
