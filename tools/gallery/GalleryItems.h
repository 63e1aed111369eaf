// GalleryItems: the windows and widgets of the interface kit shown with sample data, one scene
// each, built on a stage from the default content modules and start-up texts. Used by the gallery
// program and by its picture test. Main thread only.
#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "model/MainData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/MyButton.h"
#include "view/TextFocusInput.h"
#include "view/effect/EffectLayer.h"
#include "view/homeComp/CharacterTab.h"
#include "view/homeComp/ScreenLeftButtonBox.h"
#include "view/homeComp/UserInfomation.h"
#include "view/screen/Background.h"
#include "view/window/AlertWindow.h"
#include "view/window/BlockWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LevelUpScreen.h"
#include "view/window/LevelUpWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace gallery {

// One scene. Its build function adds to the stage without emptying it, so callers run clearScene
// first. The name also selects the item on the command line and so should stay unique.
struct Item {
    std::string name;  // file name of its picture, without ".png"
    std::function<void(qor::Stage&)> build;
};

// Holds the loaded modules for the whole program; a static inside an inline function is one object
// however many sources include this header. It is null until loadContent succeeds and after a
// reset.
inline std::shared_ptr<qor::ContentLibrarySet>& librarySet() {
    static std::shared_ptr<qor::ContentLibrarySet> set;
    return set;
}

// Reads the bytes unchanged. If the file cannot be opened, out keeps its old content; an empty
// file counts as read and gives an empty string.
inline bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Loads the start-up texts and the modules the kit's art lives in, and makes them the art source.
inline bool loadContent(const std::string& assetsDir, std::string* error) {
    // The buffer is reused for the modules further down. That works because load_string parses a
    // copy of its own, so the document does not point into this text.
    std::string text;
    if (!readFile(assetsDir + "/init.xml", text)) {
        // The caller may pass null when it does not want the message, hence the test before each
        // write.
        if (error) *error = assetsDir + "/init.xml: cannot be read";
        return false;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    if (!doc->load_string(text.c_str())) {
        if (error) *error = assetsDir + "/init.xml: not XML";
        return false;
    }
    // From here on a failure leaves the new start-up texts installed, while the library set and
    // art provider stay as they were.
    MainData::getInstance().setInit(doc);

    // The modules gather in a local set that is published only after all three have loaded, so a
    // failing module never leaves a half-filled set behind.
    auto set = std::make_shared<qor::ContentLibrarySet>();
    for (const char* module : {"lib/swfList/windows.xml", "lib/swfList/foundation.xml", "lib/swfList/hud.xml"}) {
        const std::string path = assetsDir + "/" + module;
        if (!readFile(path, text)) {
            if (error) *error = path + ": cannot be read";
            return false;
        }
        qor::ContentParser::Options options;
        options.label = module;
        options.url = path;
        std::string why;
        auto library = qor::ContentParser::parse(text, options, &why);
        if (!library) {
            if (error) *error = path + ": " + why;
            return false;
        }
        set->add(library);
    }
    librarySet() = set;
    // The provider looks the set up on each call instead of capturing it. After librarySet() is
    // reset it answers null for any class, and a later loadContent takes effect at once. A class
    // the modules do not define also gives null.
    ArtLibrary::setProvider([](const std::string& className) -> std::shared_ptr<qor::DisplayObject> {
        auto s = librarySet();
        if (!s || !s->hasDefinition(className)) return nullptr;
        return s->create(className);
    });
    return true;
}

// Empties the stage and puts a fresh window layer on it.
inline void clearScene(qor::Stage& stage) {
    // The window and effect layers outlive a stage's children, so both are reset as well;
    // otherwise windows of one scene could turn up in the next. No layer is put back here: a scene
    // that opens windows adds one through addWindowLayer.
    WindowLayer::resetForTests();
    EffectLayer::resetForTests();
    stage.removeChildren();
}

inline void addBackground(qor::Stage& stage) { stage.addChild(std::make_shared<Background>()); }

// A plain night-blue backdrop drawn here, so that the pictures of the windows and widgets do not
// change when the background art does.
inline void addBackdrop(qor::Stage& stage) {
    auto backdrop = std::make_shared<qor::Sprite>();
    backdrop->setName("backdrop");
    auto& g = backdrop->graphics();
    // The quarter turn makes the gradient run down the picture instead of across it, from the
    // lighter blue at the top to the near-black at the bottom.
    g.beginGradientFill(qor::GradientType::Linear, {0x22355E, 0x0A0E1A}, {1, 1}, {0, 255},
                        qor::Matrix::createGradientBox(640, 960, 3.14159265358979323846 / 2, 0, 0));
    g.drawRect(0, 0, 640, 960);
    g.endFill();
    stage.addChild(backdrop);
}

// The layer lands above what is already on the stage, so scenes add their background or backdrop
// before calling this.
inline std::shared_ptr<WindowLayer> addWindowLayer(qor::Stage& stage) {
    auto layer = WindowLayer::getInstance();
    stage.addChild(layer);
    return layer;
}

// A width of 600 at x 20 leaves equal margins on the 640-wide stage, so centred text is centred on
// the picture too. y is the top edge of the field.
inline std::shared_ptr<qor::TextField> caption(qor::Stage& stage, const std::string& text, double y) {
    auto t = std::make_shared<qor::TextField>();
    t->setDefaultTextFormat(qor::TextFormat("DejaVu Sans", 18, 0xF2E8D0, true, false, false, qor::TextAlign::Center));
    t->setWidth(600);
    t->setHeight(30);
    t->setPosition(20, y);
    t->setText(text);
    stage.addChild(t);
    return t;
}

// A player card record as the home screen fills it during a recovery poll.
inline UserData sampleUserData() {
    UserData u;
    u.name = "Brannoc";
    u.level = "Level 12";
    u.GP = "GP  12,450";
    u.guild = "Guild - Ironhold";
    // The bars take fractions and the texts beside them are separate fields, so keep them in step:
    // 1,080 of 1,500 is 0.72 and 30 of 100 is 0.3.
    u.xp = 0.45;
    u.hp = 0.72;
    u.eg = 0.3;
    u.hpString = "1,080 / 1,500";
    u.egString = "30 / 100";
    u.timeRecharge = "Recharge in 01:30";
    u.characterProVisible = true;
    return u;
}

// The HUD panel as the home screen shows it; the sound button is drawn as on, whatever the cookie
// of this machine says.
inline std::shared_ptr<CharacterTab> addCharacterTab(qor::Stage& stage) {
    auto tab = std::make_shared<CharacterTab>();
    tab->isSoundOn = true;
    tab->showRightAndTopButton();
    stage.addChild(tab);
    return tab;
}

// Apart from the left button box, these scenes stand on the real background, so their stored
// pictures change when that art does.
inline void addHudItems(std::vector<Item>& out) {
    out.push_back({"hud_panel", [](qor::Stage& stage) {
                       addBackground(stage);
                       auto tab = addCharacterTab(stage);
                       tab->uInfo->setUData(sampleUserData());
                       tab->setTotalWallNotify(3);
                       tab->setTotalLogNotify(12);
                   }});
    // No user data is handed over, which shows the card as it looks before a first record arrives.
    out.push_back({"hud_panel_empty_card", [](qor::Stage& stage) {
                       addBackground(stage);
                       addCharacterTab(stage);
                   }});
    out.push_back({"hud_panel_feature_open", [](qor::Stage& stage) {
                       addBackground(stage);
                       auto tab = addCharacterTab(stage);
                       // Starts from the common sample and overrides the fields that matter: no
                       // guild, no health, and experience at 1.4, past the full-bar value of 1, to
                       // show how the card draws the extremes.
                       auto u = sampleUserData();
                       u.guild = "";
                       u.characterProVisible = false;
                       u.xp = 1.4;
                       u.hp = 0;
                       u.hpString = "0 / 1,500";
                       u.timeRecharge = "Revive in 04:05";
                       tab->uInfo->setUData(u);
                       tab->setTotalLogNotify(1);
                       // Reverses the showRightAndTopButton call that addCharacterTab has just
                       // made, so the panel is drawn without those buttons.
                       tab->hideRightAndTopButton();
                       // The hunt button, selected as after its click.
                       if (auto hunt = tab->artPart("huntButton")) {
                           // The bounds are taken in stage coordinates because the pointer calls
                           // expect them, so the tab must already be on the stage. Pressing and
                           // releasing at the centre selects the button through ordinary input:
                           // with x 100 and width 60 the click lands at 130. Without such a part
                           // the scene is drawn unselected.
                           const auto b = hunt->getBounds(&stage);
                           stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
                           stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
                       }
                   }});
    out.push_back({"hud_left_button_box", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       caption(stage, "Left button box (built, never shown in the hub)", 120);
                       auto box = std::make_shared<ScreenLeftButtonBox>();
                       box->setPosition(236, 170);
                       stage.addChild(box);
                   }});
    out.push_back({"level_up_window", [](qor::Stage& stage) {
                       addBackground(stage);
                       addWindowLayer(stage)->openWindow(std::make_shared<LevelUpWindow>("W", 12));
                   }});
    out.push_back({"level_up_screen_dragon_ball", [](qor::Stage& stage) {
                       addBackground(stage);
                       addWindowLayer(stage)->openWindow(std::make_shared<LevelUpScreen>("D", 83));
                   }});
}

// Returns a new list on each call, in the order the gallery shows it. Nothing is drawn yet: the
// scenes fetch art and texts when build runs, so loadContent has to come before build. A new item
// also needs a stored picture for the test.
inline std::vector<Item> items() {
    std::vector<Item> out;
    out.push_back({"background", [](qor::Stage& stage) { addBackground(stage); }});
    // The rest stand on the plain backdrop.
    out.push_back({"alert_window", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       addWindowLayer(stage)->openAlertWindow(
                           "Your guild has declared war on Ironhold. The first battle begins in ten minutes.");
                   }});
    out.push_back({"alert_with_feed_button", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       // The alert is opened first and extended afterwards through the pointer
                       // that openAlertWindow returns.
                       auto alert = addWindowLayer(stage)->openAlertWindow("You reached level 12! Tell your friends?");
                       alert->addFeedButton();
                   }});
    out.push_back({"waiting_window", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       addWindowLayer(stage)->openWaitingWindow();
                   }});
    out.push_back({"confirm_window", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       auto confirm = std::make_shared<ConfirmWindow>();
                       confirm->setNotice("Spend 50 crystals to refresh the merchant's stock");
                       addWindowLayer(stage)->openWindow(confirm);
                   }});
    out.push_back({"loading_window", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       addWindowLayer(stage)->openLoadingWindow();
                   }});
    out.push_back({"block_window", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       auto block = std::make_shared<BlockWindow>();
                       // Reads the notice from the start-up texts loaded by loadContent. pugixml
                       // answers a missing child with an empty node, so a broken path gives an
                       // empty notice rather than a crash; the check on doc covers the case where
                       // no texts are set.
                       auto doc = MainData::getInstance().init();
                       block->setNotice(doc ? doc->document_element()
                                                  .child("gameDescription")
                                                  .child("window")
                                                  .child("alertWindow")
                                                  .child("LRespondNotification")
                                                  .child_value()
                                            : "");
                       addWindowLayer(stage)->openWindow(block);
                   }});
    out.push_back({"stacked_windows", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       auto layer = addWindowLayer(stage);
                       layer->openLoadingWindow();
                       auto alert = layer->openAlertWindow("The market has closed for the night.");
                       // The shift is relative to where the layer placed the alert, so it has to
                       // follow the open call. It moves the alert 250 down while the loading
                       // window stays put, and both show in one picture.
                       alert->setY(alert->y() + 250);
                   }});
    out.push_back({"buttons", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       caption(stage, "Label button: normal, pointer over, pressed", 260);
                       const char* labels[] = {"OK", "Cancel", "Attack the dragon"};
                       for (int i = 0; i < 3; ++i) {
                           auto button = std::make_shared<MyButton>();
                           button->setSize(200, 38);
                           button->setLabel(labels[i]);
                           button->setPosition(320, 340 + i * 70);
                           // Sets the look directly instead of moving a pointer. Frames count from
                           // 1, so buttons 0, 1 and 2 stop at frames 1, 2 and 3: normal, pointer
                           // over and pressed, as the caption says. The buttons stand at y 340,
                           // 410 and 480.
                           if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(button->background())) {
                               clip->gotoAndStop(i + 1);
                           }
                           stage.addChild(button);
                       }
                   }});
    out.push_back({"text_input", [](qor::Stage& stage) {
                       addBackdrop(stage);
                       caption(stage, "Placeholder", 300);
                       auto empty = std::make_shared<TextFocusInput>();
                       empty->addInputUIContent("_ChatInput");
                       empty->setPosition(20, 340);
                       stage.addChild(empty);

                       caption(stage, "Typed text", 420);
                       auto typed = std::make_shared<TextFocusInput>();
                       typed->addInputUIContent("_ChatInput");
                       typed->setPosition(20, 460);
                       stage.addChild(typed);
                       // Typed text goes to the field that has the focus, so the focus is set
                       // first. It is dropped again afterwards, so the field is drawn with its
                       // text but no longer active.
                       stage.setFocus(typed->inputTxt().get());
                       stage.textInput("Anyone up for the mines tonight?");
                       stage.setFocus(nullptr);

                       caption(stage, "Password, masked", 540);
                       auto secret = std::make_shared<TextFocusInput>();
                       // Nothing is typed into this field: the masked text is its placeholder. The
                       // text field is reached through inputTxt() after addInputUIContent has run,
                       // as in the scene above.
                       secret->setEmptyText("hunter2");
                       secret->addInputUIContent("_ChatInput");
                       secret->inputTxt()->setDisplayAsPassword(true);
                       secret->setPosition(20, 580);
                       stage.addChild(secret);
                   }});
    addHudItems(out);
    return out;
}

}  // namespace gallery
