// Main: the shell, the application's root view. It creates the singletons, reads the launch
// parameters, runs the start-up sequence (start-up document, loading module, splash, content
// modules), builds the seven display layers clipped to the stage, and switches between the
// sign-in screen, the registration screen and the home screen on the model store's events; it
// also carries out the logout back to the sign-in form without loading anything again. A start-up
// fetch that fails shows a readable error screen naming what failed. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"

class Background;
class EffectLayer;
class HomeScreen;
class LoadingScreen;
class MainCommand;
class MainData;
class RegistrationScreen;
class WindowLayer;

// The launch parameters that were given, by name (gamepath, code, access_token, expire_time,
// udid, email); a parameter that was not given is absent.
using LaunchParameters = std::map<std::string, std::string>;

class Main : public qor::Sprite {
  public:
    static constexpr const char* BACKGROUND = "background";
    static constexpr const char* HOME_SCREEN = "homeScreen";
    static constexpr const char* REGISTER_SCREEN = "registerScreen";
    static constexpr const char* DEFAULT_GAMEPATH = "assets/";
    static constexpr const char* ERROR_SCREEN = "startUpError";

    enum class State {
        WaitingForStage,
        Fetching,
        Splash,
        LoadingContent,
        SignInForm,
        SocialSignIn,
        Registration,
        Home,
        Failed,
    };

    explicit Main(LaunchParameters parameters = {});
    ~Main() override;

    State state() const { return state_; }
    static const char* stateName(State state);
    // The description of the start-up failure, empty while there is none.
    const std::string& failure() const { return failure_; }
    // Called once when the start-up cannot go on (after the error screen is shown).
    void setOnFailure(std::function<void(const std::string&)> fn) { onFailure_ = std::move(fn); }

    // The content path: "assets/", or the gamepath parameter followed by "/".
    std::string gamepath = DEFAULT_GAMEPATH;

    // The seven layers, bottom first (null until created).
    std::shared_ptr<qor::Sprite> loadingLayer;
    std::shared_ptr<qor::Sprite> backgroundLayer;
    std::shared_ptr<qor::Sprite> registerScreenLayer;
    std::shared_ptr<qor::Sprite> homeScreenLayer;
    std::shared_ptr<qor::Sprite> effectLayer;
    std::shared_ptr<qor::Sprite> windowLayer;
    std::shared_ptr<qor::Sprite> debugLayer;

    // The screen slots.
    std::shared_ptr<LoadingScreen> loadingScreen;
    std::shared_ptr<Background> background;
    std::shared_ptr<RegistrationScreen> registerScreen;
    std::shared_ptr<HomeScreen> homeScreen;

    // The singletons.
    MainCommand& mainCommand;
    MainData& mainData;
    std::shared_ptr<WindowLayer> windowLayerChild;
    std::shared_ptr<EffectLayer> effectLayerChild;

    const char* kindName() const override { return "Main"; }

  private:
    void onAddedToStage();
    void onLoadLoadingComplete();
    void onShowSplashingComplete();
    void onAppDomainData();
    void onUpdateLoginData();
    void onCreateNewCharacter();
    void onLogout();
    void onLoadFailed(const std::string& description);

    void placeLoadingScreen(bool showLoginBox);
    void removeLoadingScreen();
    // The slot rule: only a screen that its layer holds is taken out and destroyed.
    template <typename T>
    void removeSlot(const std::shared_ptr<T>& screen, const std::shared_ptr<qor::Sprite>& layer);
    void showBackground();
    void showHomeScreen();
    void createLayers();
    std::shared_ptr<qor::Sprite> makeLayer(const std::string& name);
    void buildDebugLayer();
    void showErrorScreen(const std::string& description);

    LaunchParameters parameters_;
    State state_ = State::WaitingForStage;
    std::string failure_;
    std::function<void(const std::string&)> onFailure_;
    bool started_ = false;
    qor::Subscription addedSub_;
    qor::Subscription loadingCompleteSub_;
    qor::Subscription loadFailedSub_;
    qor::Subscription splashSub_;
    qor::Subscription appDomainSub_;
    qor::Subscription loginDataSub_;
    qor::Subscription createNewSub_;
    qor::Subscription logoutSub_;
};
