// The client executable: everything lives in the libraries; this only hands over the command line
// (options in USAGE below; --help, --version and errors follow apps/CommandLine.h).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Main.h"
#include "apps/CommandLine.h"
#include "model/MainData.h"
#include "platform/core/EventLoop.h"
#include "platform/driver/ScriptRunner.h"
#include "platform/driver/SettleRecorder.h"
#include "platform/social/SocialNetwork.h"
#include "platform/window/Application.h"

namespace {

constexpr const char* USAGE =
    "[options]\n"
    "  --gamepath DIR          content folder (assets/ by default)\n"
    "  --code C, --access_token T, --expire_time E, --udid U, --email A\n"
    "                          launch parameters of the social sign-in\n"
    "  --headless              no window (also chosen when no display opens)\n"
    "  --screenshot FILE       write a picture after --after MS milliseconds and quit\n"
    "  --after MS              when to take the --screenshot\n"
    "  --screenshot-dir DIR    a numbered picture whenever the screen settles after a change\n"
    "  --script FILE           run test-driver steps; a failed step exits with 1\n"
    "  --picture-service URL   the social network's profile-picture service\n"
    "  --help, --version       this text; the version";

const qorcli::CommandLine cli("qorvandel", USAGE);

// Reads the file in binary, so its bytes arrive unchanged. If it cannot be opened the result is
// false and out keeps its old value; an empty file gives true and an empty string.
bool readWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchParameters launch;
    bool headless = false;
    std::string screenshot, screenshotDir, scriptFile;
    std::string pictureService = qor::SocialNetwork::DEFAULT_PICTURE_SERVICE;
    // -1 means --after was not given; the parsing below refuses negative numbers, so no argument
    // can produce it.
    long after = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (auto code = cli.standardOption(arg)) return *code;
        // Stored without the dashes because the same names are the keys of launch, which Main and
        // take() below read.
        static const char* launchNames[] = {"gamepath",    "code", "access_token",
                                            "expire_time", "udid", "email"};
        // Each name here also needs its own branch in the chain below. Without one the option
        // would be accepted, but its value would then be read as the next option.
        static const char* valueOptions[] = {"--screenshot", "--after", "--screenshot-dir", "--script",
                                             "--picture-service"};
        bool isLaunch = false, takesValue = false;
        for (const char* name : launchNames) isLaunch = isLaunch || arg == std::string("--") + name;
        for (const char* name : valueOptions) takesValue = takesValue || arg == name;
        // Unknown options and missing values are settled here, before anything is consumed, so
        // argv[++i] stays in range below and the chain needs no final else.
        if (isLaunch || takesValue) {
            if (i + 1 >= argc) return cli.missingValue(arg);
        } else if (arg != "--headless") {
            return cli.unknownOption(arg);
        }
        if (isLaunch) {
            // "--code abc" is stored as launch["code"] = "abc"; when an option is repeated, the
            // last value wins.
            launch[arg.substr(2)] = argv[++i];
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--screenshot") {
            screenshot = argv[++i];
        } else if (arg == "--after") {
            char* end = nullptr;
            after = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || after < 0) return cli.error("--after takes whole milliseconds");
        } else if (arg == "--screenshot-dir") {
            screenshotDir = argv[++i];
        } else if (arg == "--script") {
            scriptFile = argv[++i];
        } else if (arg == "--picture-service") {
            pictureService = argv[++i];
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (!screenshot.empty() && after < 0) return cli.error("--screenshot needs --after MS");

    // The script is read and parsed before the application exists, so a bad one ends with the
    // usage and exit code 2 without a window opening.
    std::vector<qor::ScriptStep> steps;
    if (!scriptFile.empty()) {
        std::string text, error;
        if (!readWhole(scriptFile, text)) return cli.error("cannot read the script " + scriptFile);
        if (!qor::ScriptRunner::parse(text, steps, error))
            return cli.error("script " + scriptFile + ": " + error);
    }

    qor::SocialSignInParameters social;
    // Copies a launch parameter only if it was given, so an absent one stays an empty optional,
    // distinct from one given as "". The gamepath is not taken here; it reaches Main inside
    // launch.
    auto take = [&](const char* name, std::optional<std::string>& into) {
        if (auto it = launch.find(name); it != launch.end()) into = it->second;
    };
    take("code", social.code);
    take("access_token", social.accessToken);
    take("expire_time", social.expireTime);
    take("udid", social.udid);
    take("email", social.email);
    qor::SocialNetwork::install(std::make_shared<qor::StandinSocialNetwork>(social, pictureService));

    qor::ApplicationOptions options;
    options.headless = headless;
    qor::Application app(options);
    qor::EventLoop& loop = app.loop();
    // Shared by reference with the callbacks below, which set it while the loop runs; main()
    // returns it at the end.
    int exitCode = 0;

    MainData::getInstance().stage = app.stagePtr();
    auto shell = std::make_shared<Main>(launch);
    // Installed before the shell joins the stage, so the handler is in place for whatever that
    // sets off.
    shell->setOnFailure([&](const std::string&) {
        if (!app.headless()) return;  // the window shows the error screen until it is closed
        exitCode = 1;
        // Let the error screen be drawn (and pictured) before leaving.
        loop.callLaterDetached(600, [&] {
            // The result is not checked because exitCode is already 1 here.
            if (!screenshot.empty()) app.screenshot(screenshot);
            app.quit();
        });
    });
    app.stage().addChild(shell);

    qor::ScheduledCall shot;
    if (!screenshot.empty()) {
        shot = loop.callLater(after, [&] {
            if (!app.screenshot(screenshot)) exitCode = 1;
            app.quit();
        });
    }
    // Declared outside the if, like the runner below, so that it lives through app.run().
    std::unique_ptr<qor::SettleRecorder> recorder;
    if (!screenshotDir.empty()) {
        recorder = std::make_unique<qor::SettleRecorder>(app.stage(), app.renderer(), loop, screenshotDir);
        if (!recorder->started()) return 1;
    }
    std::unique_ptr<qor::ScriptRunner> runner;
    if (!scriptFile.empty()) {
        runner = std::make_unique<qor::ScriptRunner>(
            app.stage(), loop, [&](const std::string& file) { return app.screenshot(file); },
            [&](int code, const std::string& message) {
                std::fprintf(code == 0 ? stdout : stderr, "qorvandel: %s\n", message.c_str());
                // A script that succeeds leaves exitCode alone, so a 1 set earlier by a failed
                // picture or by the shell is not lost.
                if (code != 0) exitCode = code;
                // quit() is put off to a later turn of the loop, so the runner's callback returns
                // before the application is told to stop.
                loop.callLaterDetached(0, [&] { app.quit(); });
            });
        runner->start(std::move(steps));
    }

    app.run();
    // The runner and the recorder were given the stage and loop of app, so they have to go while
    // app still exists.
    runner.reset();
    recorder.reset();
    return exitCode;
}
