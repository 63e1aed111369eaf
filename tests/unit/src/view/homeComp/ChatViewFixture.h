// ChatViewFixture: the chat views on a stage, on the manual main loop, with the shipped chat, list,
// window and foundation art and the chat requests recorded instead of sent.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "unit/src/view/homeComp/RecordingChatRequests.h"
#include "view/window/WindowLayer.h"

class ChatViewFixture : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "chat.xml"});
        stage = std::make_shared<qor::Stage>();
        requests = std::make_shared<RecordingChatRequests>();
        previous_ = ChatRequests::use(requests);
    }
    void TearDown() override {
        stage->removeChildren();
        ChatRequests::use(previous_);
        WindowLayer::resetForTests();
        ArtFixture::TearDown();
    }

    MainData& store() { return MainData::getInstance(); }

    // A pending line as the home screen makes it; no id: a system line.
    static FieldMap line(const std::string& text, const std::string& name = "Vessa",
                         const std::string& id = "SG10000000003") {
        FieldMap m;
        m.set("content", text);
        m.set("userName", name);
        m.set("userId", id);
        m.set("timeEllapse", std::string("Just now"));
        return m;
    }
    static std::shared_ptr<FieldList> batch(const std::vector<std::string>& texts) {
        auto list = std::make_shared<FieldList>();
        for (const auto& t : texts) list->push_back(line(t));
        return list;
    }
    static std::vector<std::string> texts(const FieldList& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.textOr("content"));
        return out;
    }

    ManualMainLoop loop;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<RecordingChatRequests> requests;

private:
    std::shared_ptr<ChatRequests> previous_;
};
