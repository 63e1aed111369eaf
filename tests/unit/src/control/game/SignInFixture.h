// SignInFixture: what the sign-in tests share: a throw-away data directory for the cookie, a stage holding
// the window layer (windows built from art made in code), a start-up document with the login entries and
// notices pointing at two in-process stand-in login servers (domainSG1 and domainSG2; the US domain and the
// social links on the first), and helpers to run the loop until something happened and to read the notice
// shown.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "standin/AccountTable.h"
#include "standin/LoginRole.h"
#include "standin/StandinServer.h"
#include "tests_support/ManualLoop.h"
#include "unit/platform/store/TempDataDir.h"
#include "unit/src/view/ArtFixture.h"
#include "view/effect/EffectLayer.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

// Every ready account's password in the fixture's table.
inline constexpr const char* kPassword = "qorvandel";
inline constexpr const char* kPasswordDigest = "a74dc37dd682cdef785228b083d548ef";

class SignInFixture : public ArtFixture {
  protected:
    struct Login {
        standin::StandinServer server;
        standin::LoginRole role;
        std::atomic<int> requests{0};
        int port = -1;
        explicit Login(standin::AccountTable& accounts) : role(accounts) {}
    };

    void SetUp() override {
        ArtFixture::SetUp();
        WindowLayer::resetForTests();
        EffectLayer::resetForTests();
        defineWindowArt();
        std::string reason;
        ASSERT_TRUE(accounts.loadText(std::string("warrior@qorvandel.test|") + kPasswordDigest +
                                          "|SG1|0000000005|Brannoc|W|M|555\n"
                                          "druid@qorvandel.test|" +
                                          kPasswordDigest + "|SG1|0000000001|Elowen|D|F\n",
                                      reason))
            << reason;
        for (auto& login : logins) {
            // Handlers and overrides of an earlier test go.
            login->role.install(login->server, "117");
            for (const std::string& entry : login->server.entryNames()) login->server.clearOverride(entry);
            login->requests = 0;
        }
        useDocument("SG");
        stage = std::make_shared<qor::Stage>();
        stage->addChild(WindowLayer::getInstance());
        MainCommand::getInstance().gameCommand->setRandomPick({});
    }

    // The stand-ins live for the whole suite: stopping one waits for its idle connections.
    static void SetUpTestSuite() {
        for (auto& login : logins) {
            login = std::make_unique<Login>(accounts);
            ASSERT_TRUE(login->server.loadInit(QOR_SOURCE_DIR "/standin/world/login_entries.xml"));
            login->server.setLogSink([](const std::string&) {});
            login->port = login->server.start(0);
            ASSERT_GT(login->port, 0);
            login->role.setServerAddress("127.0.0.1:" + std::to_string(login->port));
        }
    }
    static void TearDownTestSuite() {
        for (auto& login : logins) login.reset();
    }

    void TearDown() override {
        MainCommand::getInstance().gameCommand->setRandomPick({});
        stage->removeChildren();
        WindowLayer::resetForTests();
        EffectLayer::resetForTests();
        ArtFixture::TearDown();
    }

    // The start-up document for a server location, its links on the stand-ins.
    void useDocument(const std::string& location, const std::string& isFacebook = "0") {
        pugi::xml_document entries;
        ASSERT_TRUE(entries.load_file(QOR_SOURCE_DIR "/standin/world/login_entries.xml"));
        auto doc = std::make_shared<pugi::xml_document>();
        const std::string a = "http://127.0.0.1:" + std::to_string(logins[0]->port);
        const std::string b = "http://127.0.0.1:" + std::to_string(logins[1]->port);
        const std::string text = "<data><versionCode>117</versionCode><isFacebook>" + isFacebook +
                                 "</isFacebook><cookieName>QorTest</cookieName><serverLocation>" + location +
                                 "</serverLocation><domainUS>" + a + "</domainUS><domainSG1>" + a +
                                 "</domainSG1><domainSG2>" + b + "</domainSG2>" + kNotices + "</data>";
        ASSERT_TRUE(doc->load_string(text.c_str()));
        pugi::xml_node config =
            doc->document_element().append_copy(entries.child("data").child("dataConfig"));
        // The social links are whole addresses: point them at the first stand-in.
        for (pugi::xml_node entry : config.children()) {
            pugi::xml_node link = entry.child("requestLink");
            std::string value = link.child_value();
            for (size_t at; (at = value.find("http://127.0.0.1:47800")) != std::string::npos;) {
                value.replace(at, std::string("http://127.0.0.1:47800").size(), a);
            }
            link.text().set(value.c_str());
        }
        MainData::getInstance().setInit(doc);
    }

    // Real time: the stand-ins answer on their own threads.
    bool runUntil(const std::function<bool()>& pred, int64_t ms = 5000) {
        return qor::EventLoop::main().runUntil(pred, ms, 5);
    }
    int totalRequests() const { return logins[0]->requests + logins[1]->requests; }

    // The texts of the notices open now, bottom first.
    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) {
                out.push_back(alert->notice() ? alert->notice()->text() : std::string("(no notice part)"));
            }
        }
        return out;
    }

    // Counts the requests each stand-in answers (wrapping the login role's handler of entry).
    void countOn(const std::string& entry) {
        for (auto& login : logins) {
            Login* l = login.get();
            const bool us = entry.size() > 2 && entry.compare(entry.size() - 2, 2, "US") == 0;
            l->server.handle(entry, [l, entry, us](const standin::StandinRequest& r) {
                ++l->requests;
                if (entry.rfind("loginData", 0) == 0) return l->role.webSignIn(r, us);
                if (entry == "signInData") return l->role.socialSignIn(r);
                if (entry == "loginFacebookData") return l->role.facebookLogin(r);
                if (entry == "registingFacebookData") return l->role.socialRegistration(r);
                return l->role.webRegistration(r, us);
            });
        }
    }

    static std::string padded(const std::string& text, size_t width) {
        return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
    }

    GameCommand& command() { return *MainCommand::getInstance().gameCommand; }
    MainData& store() { return MainData::getInstance(); }

    TempDataDir dataDir;
    static inline standin::AccountTable accounts;
    static inline std::unique_ptr<Login> logins[2];
    std::shared_ptr<qor::Stage> stage;

  private:
    static constexpr const char* kNotices = R"(<gameDescription><window><alertWindow>
        <closeButton>Close</closeButton><connectionTimeout>Timed out</connectionTimeout>
        <signInSG><respond1>SG: unknown address</respond1><respond2>SG: wrong password</respond2></signInSG>
        <signInUS><respond1>US: unknown address</respond1><respond2>US: wrong password</respond2></signInUS>
        <signIn><respond1>Social: unknown address</respond1><respond2>Social: wrong password</respond2></signIn>
        <registerSG><respond1>SG: address taken</respond1><respond2>SG: name taken</respond2></registerSG>
        <registerUS><respond1>US: address taken</respond1><respond2>US: name taken</respond2></registerUS>
        <register><respond1>Social: address taken</respond1><respond2>Social: name taken</respond2></register>
      </alertWindow></window></gameDescription>)";

    void defineWindowArt() {
        define("_AlertWindow", [] {
            auto art = std::make_shared<qor::Sprite>();
            auto notice = std::make_shared<qor::TextField>();
            notice->setName("notice");
            art->addChild(notice);
            for (const char* marker : {"closeButtonPosition", "feedButtonPosition"}) {
                auto m = std::make_shared<qor::Shape>();
                m->setName(marker);
                art->addChild(m);
            }
            return art;
        });
        defineSprite("_LoadingWindow");
        defineSprite("_BackgroundButtonForm_1");
    }
};

// A loopback port that refuses connections, as a login domain (scheme, host and port).
#include "unit/platform/net/LoopbackServer.h"
struct ClosedPortHolder {
    ClosedPort port;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port.port); }
};
