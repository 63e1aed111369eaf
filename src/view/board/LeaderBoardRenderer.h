// LeaderBoardRenderer: one row of a leaderboard list (art "_LeaderBoardListSkin"). A player row
// shows its rank, "Level " and the level, the player's name and "Attack Power: " with thousands
// separators; a guild row (one with a guildPoint text) shows "War Points : " and the points, the
// guild's name and its attack power. Names are set as plain text, never as markup. The background
// takes frame 2 on odd ranks and frame 1 on even ones; linkBtn takes frame 2 while the pointer is
// over the row. The whole row is one button taken on release (the list view swallows the release
// that ends a drag): a guild row sets the model store's guildSelectedFromLeaderBoard to its guild and
// raises "showGuildBoard", a player row raises "showOtherProfileOnLeaderBoard", both on the model
// store with a copy of the row. The row holds its record as a std::shared_ptr<const FieldMap>.
// Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/LeaderBoardRendererEvents.h"

class FieldMap;
namespace qor {
class MovieClip;
class TextField;
}

class LeaderBoardRenderer : public ItemRendererVosk, public LeaderBoardRendererEvents {
  public:
    static constexpr const char* ART_CLASS = "_LeaderBoardListSkin";
    static constexpr const char* LEVEL_PREFIX = "Level ";
    static constexpr const char* WAR_POINTS_PREFIX = "War Points : ";
    static constexpr const char* ATTACK_PREFIX = "Attack Power: ";

    // What a row shows, from its record alone.
    struct Texts {
        std::string orderNumber;
        std::string levelTxt;
        std::string nameTxt;
        std::string attackTxt;
        int backgroundFrame = 1;
    };
    static Texts textsOf(const FieldMap& row);
    // A guild row carries a guildPoint text that is not empty ("0000" counts).
    static bool isGuildRow(const FieldMap& row);

    LeaderBoardRenderer();
    ~LeaderBoardRenderer() override;

    // data: a std::shared_ptr<const FieldMap> row; anything else leaves the row blank and inert.
    void setData(std::any data) override;
    // The row's record, or null.
    std::shared_ptr<const FieldMap> row() const;
    // itemIndex and selected are only stored.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index) { itemIndex_ = index; }
    bool selected() const { return selected_; }
    void setSelected(bool value) { selected_ = value; }
    // Nothing: the list view owns the row.
    void destroy() {}

    // Parts, for tests (null when the art lacks them).
    const std::shared_ptr<qor::TextField>& orderNumber() const { return orderNumber_; }
    const std::shared_ptr<qor::TextField>& levelTxt() const { return levelTxt_; }
    const std::shared_ptr<qor::TextField>& nameTxt() const { return nameTxt_; }
    const std::shared_ptr<qor::TextField>& attackTxt() const { return attackTxt_; }
    const std::shared_ptr<qor::MovieClip>& linkBtn() const { return linkBtn_; }
    const std::shared_ptr<qor::MovieClip>& leaderBoardBG() const { return leaderBoardBG_; }

    const char* kindName() const override { return "LeaderBoardRenderer"; }

  private:
    void render();
    void onRelease();
    void setHover(bool over);

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> orderNumber_;
    std::shared_ptr<qor::TextField> levelTxt_;
    std::shared_ptr<qor::TextField> nameTxt_;
    std::shared_ptr<qor::TextField> attackTxt_;
    std::shared_ptr<qor::MovieClip> linkBtn_;
    std::shared_ptr<qor::MovieClip> leaderBoardBG_;
    int itemIndex_ = -1;
    bool selected_ = false;
    qor::SubscriptionBag pointerSubs_;
};
