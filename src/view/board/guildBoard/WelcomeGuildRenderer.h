// WelcomeGuildRenderer: one row of the guild list (art "_WelcomeGuildRenderer", a clip whose two
// frames are the two row backgrounds): the guild's name, trimmed and shown as plain text, on frame
// 1 plus itemIndex modulo 2 (odd rows on frame 2, even rows on frame 1), and the hover clip linkBtn
// on frame 2 while the pointer is over the row. The whole row is one button taken on release (the
// list view swallows the release that ends a drag): it raises VIEWING_GUILD_SELECTED on the model
// store with a copy of its record. The row holds its record as a std::shared_ptr<const FieldMap>
// (guildName, realmGuildID and the itemIndex the list gave it). Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/guildBoard/WelcomeGuildRendererEvents.h"

class FieldMap;
namespace qor {
class MovieClip;
class TextField;
}  // namespace qor

class WelcomeGuildRenderer : public ItemRendererVosk, public WelcomeGuildRendererEvents {
  public:
    static constexpr const char* ART_CLASS = "_WelcomeGuildRenderer";
    // The record key the list adds: the row's position counted from 1.
    static constexpr const char* ITEM_INDEX = "itemIndex";

    // The art frame of a row at this position (1 for even positions, 2 for odd ones).
    static int backgroundFrame(int itemIndex);

    WelcomeGuildRenderer();
    ~WelcomeGuildRenderer() override;

    // data: a std::shared_ptr<const FieldMap> row; anything else leaves the row blank and inert.
    // The row's itemIndex is read from the record's itemIndex (0 when it has none).
    void setData(std::any data) override;
    std::shared_ptr<const FieldMap> row() const;
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    bool selected() const { return selected_; }
    void setSelected(bool value) { selected_ = value; }

    // Parts, for tests (null when the art lacks them).
    const std::shared_ptr<qor::MovieClip>& art() const { return art_; }
    const std::shared_ptr<qor::TextField>& guildNameTxt() const { return guildNameTxt_; }
    const std::shared_ptr<qor::MovieClip>& linkBtn() const { return linkBtn_; }

    const char* kindName() const override { return "WelcomeGuildRenderer"; }

  private:
    void render();
    void onRelease();
    void setHover(bool over);

    std::shared_ptr<qor::MovieClip> art_;
    std::shared_ptr<qor::TextField> guildNameTxt_;
    std::shared_ptr<qor::MovieClip> linkBtn_;
    int itemIndex_ = 0;
    bool selected_ = false;
    qor::SubscriptionBag pointerSubs_;
};
