// BlockWindow: a plain notice (art "_BlockWindow" with its notice text) and no button. Main
// thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "view/window/BaseWindow.h"

class BlockWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_BlockWindow";

    BlockWindow();

    void setNotice(const std::string& text);
    const std::shared_ptr<qor::TextField>& notice() const { return notice_; }

    const char* kindName() const override { return "BlockWindow"; }

private:
    std::shared_ptr<qor::TextField> notice_;
};
