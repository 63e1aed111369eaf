// LoginWorld: the stand-in login servers on a free loopback port, in this process, with the
// shipped ready accounts, the game, chat and download roles over the shipped stand-in world (so that a
// sign-in reaches a working home hub), and a copy of the shipped content folder whose start-up
// document points the login domains and links at that port (the login entries and the sign-in art
// are added when the shipped document does not list them yet). The world's clock and seed are the
// given options' (time scale 1 and seed 1 by default).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "standin/AccountTable.h"
#include "standin/ChatRole.h"
#include "standin/DownloadRole.h"
#include "standin/GameRole.h"
#include "standin/LoginRole.h"
#include "standin/StandinServer.h"
#include "standin/World.h"

class LoginWorld {
  public:
    static constexpr const char* PASSWORD = "qorvandel";  // every ready account's

    explicit LoginWorld(standin::World::Options options = {})
        : role_(accounts), world_(options), game_(world_), chat_(world_), download_(world_) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qor-e2e-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        const std::string source = QOR_SOURCE_DIR;
        std::string reason;
        EXPECT_TRUE(accounts.loadFile(source + "/standin/world/accounts.txt", reason)) << reason;
        server.setLogSink([](const std::string&) {});
        EXPECT_TRUE(server.loadInit(source + "/standin/world/login_entries.xml"));
        EXPECT_TRUE(server.loadInit(source + "/assets/init.xml"));
        port_ = server.start(0);
        EXPECT_GT(port_, 0);
        role_.install(server, "117");
        EXPECT_TRUE(world_.loadDirectory(source + "/standin/world", "", reason)) << reason;
        game_.install(server);
        EXPECT_TRUE(chat_.loadBots(source + "/standin/world", reason)) << reason;
        chat_.install(server);
        download_.install(server);
        role_.setServerAddress("127.0.0.1:" + std::to_string(port_));
        makeContent(source);
    }
    ~LoginWorld() {
        server.stop();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string gamepath() const { return (root_ / "assets").string(); }
    // The world behind the game and download roles.
    standin::World& world() { return world_; }
    int port() const { return port_; }

    standin::AccountTable accounts;
    standin::StandinServer server;

  private:
    void makeContent(const std::string& source) {
        namespace fs = std::filesystem;
        fs::copy(source + "/assets", root_ / "assets", fs::copy_options::recursive);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((root_ / "assets/init.xml").c_str()));
        pugi::xml_node data = doc.child("data");
        pugi::xml_node config = data.child("dataConfig");
        pugi::xml_document entries;
        ASSERT_TRUE(entries.load_file((source + "/standin/world/login_entries.xml").c_str()));
        for (pugi::xml_node entry : entries.child("data").child("dataConfig").children()) {
            if (!config.child(entry.name())) config.append_copy(entry);
        }
        const std::string here = "http://127.0.0.1:" + std::to_string(port_);
        for (const char* key : {"domainUS", "domainSG1", "domainSG2", "domainSG3"}) {
            if (data.child(key)) data.child(key).text().set(here.c_str());
        }
        for (pugi::xml_node entry : config.children()) {
            pugi::xml_node link = entry.child("requestLink");
            std::string value = link.child_value();
            for (size_t at; (at = value.find("http://127.0.0.1:47800")) != std::string::npos;)
                value.replace(at, 22, here);
            link.text().set(value.c_str());
        }
        // The sign-in art: the loading-screen module and the registration and home art.
        pugi::xml_node loading = data.child("swfLoading");
        if (!moduleDefines(root_ / "assets" / loading.attribute("src").value(), "_LoadingScreen")) {
            loading.attribute("src").set_value("lib/swfList/loadingScreen.xml");
        }
        pugi::xml_node list = data.child("swfList");
        for (const char* module : {"lib/swfList/signin.xml", "lib/swfList/windows.xml"}) {
            bool listed = false;
            for (pugi::xml_node f : list.children("swfFile"))
                listed = listed || std::string(f.attribute("src").value()) == module;
            if (!listed && fs::exists(root_ / "assets" / module))
                list.append_child("swfFile").append_attribute("src").set_value(module);
        }
        ASSERT_TRUE(doc.save_file((root_ / "assets/init.xml").c_str()));
    }
    static bool moduleDefines(const std::filesystem::path& file, const std::string& className) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str().find("class=\"" + className + "\"") != std::string::npos;
    }

    std::filesystem::path root_;
    standin::LoginRole role_;
    standin::World world_;
    standin::GameRole game_;
    standin::ChatRole chat_;
    standin::DownloadRole download_;
    int port_ = -1;
};
