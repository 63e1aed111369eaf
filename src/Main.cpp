/*
 * Runs the game's start-up and switches between its main screens. Being added to the stage starts
 * the file loading, and from then on events from the loading data and the model store drive the
 * steps: splash, content, sign-in, then home or registration, with logout leading back to sign-in.
 * state_ records the step, and a load failure replaces the sequence with an error screen. The
 * layers are created once, when the loading data is complete, and the screens are put into them
 * and taken out again, so the handlers that fill layers depend on that step having run.
 */
#include "Main.h"

#include <pugixml.hpp>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "control/init/InitCommand.h"
#include "control/sound/SoundCommand.h"
#include "event/LoadingEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/init/LoadingData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/core/Milestones.h"
#include "platform/data/Xml.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TextField.h"
#include "view/effect/EffectLayer.h"
#include "view/screen/Background.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/screen/LoadingScreen.h"
#include "view/screen/RegistrationScreen.h"
#include "view/window/WindowLayer.h"

namespace {

// The launch values the model store keeps, by parameter name.
void copyLaunchValue(const LaunchParameters& p, const char* name, void (MainData::*setter)(Text)) {
    // A missing or empty parameter leaves the stored value as it is.
    auto it = p.find(name);
    if (it == p.end() || it->second.empty()) return;
    (MainData::getInstance().*setter)(it->second);
}

}  // namespace

Main::Main(LaunchParameters parameters)
    : mainCommand(MainCommand::getInstance()),
      mainData(MainData::getInstance()),
      windowLayerChild(WindowLayer::getInstance()),
      effectLayerChild(EffectLayer::getInstance()),
      parameters_(std::move(parameters)) {
    setName("main");
    setScrollRect(qor::Rectangle{0, 0, double(mainData.stageWidth), double(mainData.stageHeight)});
    // Raw this: every subscription is a member and ends with the shell.
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // Ignores the event when its target is some other object, so only the shell's own arrival
        // on the stage starts the game.
        if (de && de->target() == this) onAddedToStage();
    });
}

Main::~Main() = default;

const char* Main::stateName(State state) {
    switch (state) {
        case State::WaitingForStage:
            return "waiting for the stage";
        case State::Fetching:
            return "fetching";
        case State::Splash:
            return "splash";
        case State::LoadingContent:
            return "loading content";
        case State::SignInForm:
            return "sign-in form";
        case State::SocialSignIn:
            return "social sign-in";
        case State::Registration:
            return "registration";
        case State::Home:
            return "home";
        case State::Failed:
            return "failed";
    }
    // The switch has no default, so a compiler can warn about a state without a name; this line
    // catches values outside the enum.
    return "?";
}

// started_ keeps a second arrival on the stage from subscribing and loading again. The loading
// handlers are subscribed before loadInit so that they also catch events sent during that call.
void Main::onAddedToStage() {
    if (started_) return;
    started_ = true;
    addedSub_.reset();

    gamepath = DEFAULT_GAMEPATH;
    // The separator is added here, so a parameter of "data" becomes "data/"; without the parameter
    // the default path stays.
    if (auto it = parameters_.find("gamepath"); it != parameters_.end()) gamepath = it->second + "/";
    mainData.setPath(gamepath);
    // Cross-domain policy files have no counterpart on the desktop: nothing to register.

    auto loading = mainData.loadingData();
    loadingCompleteSub_ = loading->subscribe(LoadingData::LOAD_lOADING_COMPLETE,
                                             [this](qor::Event&) { onLoadLoadingComplete(); });
    loadFailedSub_ = loading->subscribeAs<LoadingEvent>(LoadingData::LOAD_FAILED, [this](LoadingEvent& e) {
        // The event may carry no string, and a general description then stands in for it.
        const std::string* text = e.dataAs<std::string>();
        onLoadFailed(text ? *text : std::string("a start-up file could not be loaded"));
    });
    splashSub_ = mainData.subscribe(LoadingScreen::SHOW_SPLASHING_COMPLETE,
                                    [this](qor::Event&) { onShowSplashingComplete(); });
    appDomainSub_ =
        mainData.subscribe(MainData::UPDATE_APP_DOMAIN_DATA, [this](qor::Event&) { onAppDomainData(); });
    // Set before the call, because a handler that runs inside loadInit may already move the state
    // on, and a later assignment would overwrite that.
    state_ = State::Fetching;
    mainCommand.initCommand->loadInit();
    logoutSub_ = mainData.subscribe(HomeScreenEvents::ON_LOGOUT, [this](qor::Event&) { onLogout(); });

    copyLaunchValue(parameters_, "code", &MainData::setAuthenticationCode);
    copyLaunchValue(parameters_, "access_token", &MainData::setAccessToken);
    copyLaunchValue(parameters_, "expire_time", &MainData::setExpireDate);
    copyLaunchValue(parameters_, "udid", &MainData::setUId);
    copyLaunchValue(parameters_, "email", &MainData::setFbEmail);
}

// loadingLayer is added before the other layers, so it lies beneath them, and the loading screen
// shows through because they start out almost empty. The effect layer gets its content later, when
// the home or registration screen appears.
void Main::onLoadLoadingComplete() {
    if (state_ == State::Failed) return;
    loadingLayer = makeLayer("loadingLayer");
    addChild(loadingLayer);
    state_ = State::Splash;
    placeLoadingScreen(false);
    qor::Milestones::mark("loadingScreen");
    createLayers();
    windowLayer->addChild(windowLayerChild);
}

void Main::createLayers() {
    backgroundLayer = makeLayer("backgroundLayer");
    registerScreenLayer = makeLayer("registerScreenLayer");
    homeScreenLayer = makeLayer("homeScreenLayer");
    effectLayer = makeLayer("effectLayer");
    windowLayer = makeLayer("windowLayer");
    debugLayer = makeLayer("debugLayer");
    // The order of this list is the stacking order: the background is lowest, windows cover
    // screens and effects, and the debug layer is on top.
    for (const auto& layer :
         {backgroundLayer, registerScreenLayer, homeScreenLayer, effectLayer, windowLayer, debugLayer}) {
        addChild(layer);
    }
    buildDebugLayer();
    debugLayer->setVisible(false);
}

std::shared_ptr<qor::Sprite> Main::makeLayer(const std::string& name) {
    auto layer = std::make_shared<qor::Sprite>();
    layer->setName(name);
    return layer;
}

// The input field is hidden separately from its layer, so making the layer visible shows just the
// text.
void Main::buildDebugLayer() {
    auto text = std::make_shared<qor::TextField>();
    text->setName("debugText");
    text->setText("Debug:");
    text->setBackground(true);
    text->setBackgroundColor(0xFFFFFF);
    text->setWidth(mainData.stageWidth);
    text->setHeight(200);
    debugLayer->addChild(text);
    auto input = std::make_shared<qor::TextField>();
    input->setName("debugInput");
    input->setType(qor::TextFieldType::Input);
    input->setVisible(false);
    debugLayer->addChild(input);
}

void Main::onShowSplashingComplete() {
    if (state_ == State::Failed) return;
    // Only the splash step moves on here; in any other state except Failed the content is still
    // loaded, but the state is kept.
    if (state_ == State::Splash) state_ = State::LoadingContent;
    mainCommand.initCommand->loadSwfContent();
}

void Main::onAppDomainData() {
    if (state_ == State::Failed) return;
    // Subscribed before either sign-in path starts, so that an answer arriving at once is not
    // missed.
    loginDataSub_ =
        mainData.subscribe(MainData::UPDATE_LOGIN_DATA, [this](qor::Event&) { onUpdateLoginData(); });
    auto doc = mainData.init();
    // A missing document or element counts as "0", which leads to the ordinary sign-in form.
    const std::string isFacebook =
        doc ? QORLogic::removeWhiteSpace(qor::Xml::childText(doc->document_element(), "isFacebook", "0"))
            : "0";
    if (isFacebook == "0") {
        state_ = State::SignInForm;
        qor::Milestones::mark("signInForm");
        if (loadingScreen) loadingScreen->onChangeToLoginScreen();
    } else {
        state_ = State::SocialSignIn;
        mainCommand.gameCommand->initFaceBook();
    }
}

// Response "0" opens the home screen and "1" returns to the sign-in form. Other codes, or no
// response at all, change nothing.
void Main::onUpdateLoginData() {
    const std::string code = mainData.loginData()->respond().value_or("");
    if (code == "0") {
        removeLoadingScreen();
        showBackground();
        effectLayer->addChild(effectLayerChild);
        showHomeScreen();
        state_ = State::Home;
        qor::Milestones::mark("homeShown");
    } else if (code == "1") {
        state_ = State::SignInForm;
        if (loadingScreen) loadingScreen->onChangeToLoginScreen();
    }
}

// Reached from the loading screen's request for a new character. It swaps that screen for a fresh
// registration form, and the subscription dropped here is made again by placeLoadingScreen.
void Main::onCreateNewCharacter() {
    createNewSub_.reset();
    removeLoadingScreen();
    showBackground();
    windowLayer->addChild(windowLayerChild);
    effectLayer->addChild(effectLayerChild);
    removeSlot(registerScreen, registerScreenLayer);
    registerScreen = std::make_shared<RegistrationScreen>();
    registerScreen->setName(REGISTER_SCREEN);
    registerScreenLayer->addChild(registerScreen);
    state_ = State::Registration;
}

// Clears whatever screens are up, then shows the loading screen again with its login box. Screens
// that are not in their layers are skipped, so it works from home and from registration alike.
void Main::onLogout() {
    if (!loadingLayer) return;  // nothing is shown yet
    removeSlot(homeScreen, homeScreenLayer);
    removeSlot(registerScreen, registerScreenLayer);
    removeSlot(background, backgroundLayer);
    removeLoadingScreen();
    // A window left open by the screens just removed would stand over the sign-in form.
    windowLayerChild->closeAllWindow();
    mainCommand.soundCommand->stopAllSound();
    placeLoadingScreen(true);
    state_ = State::SignInForm;
}

// Reuses the loading screen if there still is one and makes a new one otherwise. createNewSub_ is
// replaced each time, so a single handle is kept for the new-character request.
void Main::placeLoadingScreen(bool showLoginBox) {
    if (!loadingScreen) loadingScreen = std::make_shared<LoadingScreen>();
    loadingScreen->setName("loadingScreen");
    loadingScreen->setIsShowLoginBox(showLoginBox);
    loadingLayer->addChild(loadingScreen);
    createNewSub_ = mainData.subscribe(LoadingScreen::ON_CREATE_NEW_CHARACTER,
                                       [this](qor::Event&) { onCreateNewCharacter(); });
}

// Does nothing unless the screen really sits in loadingLayer, so repeated calls do no harm.
// Clearing the pointer makes placeLoadingScreen build a fresh screen next time.
void Main::removeLoadingScreen() {
    if (!loadingScreen || !loadingLayer || loadingScreen->parent() != loadingLayer.get()) return;
    loadingLayer->removeChild(loadingScreen);
    loadingScreen = nullptr;
}

// Takes a screen out of its layer and then destroys it. The caller's pointer is not cleared and
// keeps the old screen until a new one is assigned; the contains test makes a second call do
// nothing.
template <typename T>
void Main::removeSlot(const std::shared_ptr<T>& screen, const std::shared_ptr<qor::Sprite>& layer) {
    if (!screen || !layer || !layer->contains(screen.get())) return;
    // The layer may hold the last reference; keep the screen alive through destroy.
    std::shared_ptr<T> keep = screen;
    layer->removeChild(keep);
    keep->destroy();
}

void Main::showBackground() {
    removeSlot(background, backgroundLayer);
    background = std::make_shared<Background>();
    background->setName(BACKGROUND);
    backgroundLayer->addChild(background);
}

// Each visit gets a new HomeScreen, so nothing from the previous login carries over in the screen
// object itself.
void Main::showHomeScreen() {
    removeSlot(registerScreen, registerScreenLayer);
    removeSlot(homeScreen, homeScreenLayer);
    homeScreen = std::make_shared<HomeScreen>();
    homeScreen->setName(HOME_SCREEN);
    homeScreenLayer->addChild(homeScreen);
}

// The first failure wins and later ones are ignored. The state is set before anything else, so the
// loading handlers that test it return early from then on.
void Main::onLoadFailed(const std::string& description) {
    if (state_ == State::Failed) return;
    state_ = State::Failed;
    failure_ = description;
    qor::logError("Main: the game cannot start: ", description,
                  "; fix the file or the content path (--gamepath) and start again");
    showErrorScreen(description);
    if (onFailure_) onFailure_(description);
}

// Built from plain shapes and text fields, without using the content files, since those may be
// what failed to load.
void Main::showErrorScreen(const std::string& description) {
    const double w = mainData.stageWidth;
    const double h = mainData.stageHeight;
    auto screen = std::make_shared<qor::Sprite>();
    screen->setName(ERROR_SCREEN);
    screen->graphics().beginFill(0x14182A, 1);
    screen->graphics().drawRect(0, 0, w, h);
    screen->graphics().endFill();
    screen->graphics().beginFill(0xC0392B, 1);
    screen->graphics().drawRect(40, 300, w - 80, 4);
    screen->graphics().endFill();

    // The fields share a margin of 40 on both sides, so a stage 640 wide leaves 560 for the text,
    // and word wrap lets a long description run over several lines.
    auto makeText = [&](const std::string& name, const std::string& text, double y, double size,
                        uint32_t color, bool bold) {
        auto field = std::make_shared<qor::TextField>();
        field->setName(name);
        qor::TextFormat format;
        format.size = size;
        format.color = color;
        format.bold = bold;
        field->setDefaultTextFormat(format);
        field->setWordWrap(true);
        field->setMultiline(true);
        field->setSelectable(false);
        field->setWidth(w - 80);
        field->setHeight(260);
        field->setPosition(40, y);
        field->setText(text);
        screen->addChild(field);
    };
    makeText("title", "The game could not start", 230, 30, 0xFFFFFF, true);
    makeText("reason", "What failed: " + description, 330, 20, 0xF5D6A0, false);
    makeText(
        "remedy",
        "Check that the content folder is complete and readable (start the game with --gamepath pointing at "
        "it), then start the game again.",
        450, 18, 0xB8C0D8, false);
    // Added last, so it covers the layers that are already there.
    addChild(screen);
}
