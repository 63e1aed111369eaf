/*
 * Asks the player for a new name and sends it through the store command. Both ways of asking, the
 * device dialog and ChangeNameWindow, end in submit, so the blank check and the sending are the
 * same for both. The name is kept in newName before the request goes out, because the store screen
 * copies it into the home data when the reply reports success.
 */
#include "view/board/qorStore/ChangeNameFlow.h"

#include <memory>

#include "control/MainCommand.h"
#include "control/qorStore/QORStoreCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/trade/QORStoreData.h"
#include "view/board/qorStore/ChangeNameWindow.h"
#include "view/board/qorStore/GameItemRenderer.h"
#include "view/board/qorStore/StoreTexts.h"
#include "view/window/NativeTextInputWindow.h"
#include "view/window/WindowLayer.h"

void ChangeNameFlow::start() {
    auto& store = MainData::getInstance();
    const std::string current = QORLogic::removeWhiteSpace(store.homeData()->pCharName);
    auto dialog = NativeTextInputWindow::create(DIALOG_TITLE, {{FIELD_NAME, true, false, current}});
    if (!dialog) {
        WindowLayer::getInstance()->openWindow(std::make_shared<ChangeNameWindow>());
        return;
    }
    // The subscription lives in its own listener, so it ends with the dialog.
    auto sub = std::make_shared<qor::Subscription>();
    *sub = dialog->addEventListener(NativeTextInputWindow::SUBMIT, [sub](qor::Event&) {
        // A missing or empty answer list becomes an empty name, which submit refuses with a
        // notice.
        auto texts = MainData::getInstance().textInputDialogData();
        submit(texts && !texts->empty() ? texts->front() : std::string());
    });
    WindowLayer::getInstance()->openWindow(dialog);
}

bool ChangeNameFlow::submit(const std::string& name) {
    // Only the test uses the stripped text; the name goes out as typed.
    if (QORLogic::removeWhiteSpace(name).empty()) {
        WindowLayer::getInstance()->openAlertWindow(StoreTexts::WHITE_SPACE_NAME);
        return false;
    }
    MainData::getInstance().qorStoreData()->newName = name;
    MainCommand::getInstance().qorStoreCommand->buySpecialItem(GameItemRenderer::CHANGE_NAME_ID, name, true);
    WindowLayer::getInstance()->openLoadingWindow();
    return true;
}
