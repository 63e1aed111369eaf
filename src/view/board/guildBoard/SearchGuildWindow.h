// SearchGuildWindow: the guild search of a player in no guild (art "_SearchGuildWindow"): a name
// field searchInput (at most 30 characters typed), searchButton, which opens the loading window
// and sends the guild search with the name padded to 30 characters, and backButton, which closes
// the window. The window stays open after a search; the guild board answers the search reply
// (found page, "Guild not found", "Error Processcing") and closes every window then. Main thread
// only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

namespace qor {
class TextField;
}

class SearchGuildWindow : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_SearchGuildWindow";

    SearchGuildWindow();
    ~SearchGuildWindow() override;

    void onSearchClick();
    void onBackClick();

    const std::shared_ptr<qor::TextField>& searchInput() const { return searchInput_; }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    const char* kindName() const override { return "SearchGuildWindow"; }

  private:
    std::shared_ptr<qor::TextField> searchInput_;
    qor::SubscriptionBag subs_;
};
