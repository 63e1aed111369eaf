// RecieveMinesElement: one row of the found-items popup (art "_ElementItemMining"): the item's name
// and its thumbnail in the frame _ImageBorder, stretched to the frame's size as it was before any
// picture was added. The thumbnail comes from the local picture cache by template id; on a miss
// the row asks for the template's download id itself and downloads the thumbnail (which the
// loader stores in the cache). Each row finds its own picture; a lookup, reply or picture that
// lands after the row left the stage or was destroyed reaches nothing. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "logic/FieldMap.h"
#include "platform/display/Sprite.h"
#include "sqlite/SQLiteCommands.h"

class ImageLoader;
class ItemRequest;
namespace qor {
class DisplayObjectContainer;
}

class RecieveMinesElement : public qor::Sprite {
  public:
    static constexpr const char* ART_CLASS = "_ElementItemMining";

    RecieveMinesElement();
    ~RecieveMinesElement() override;

    void setRecieveMinesElement(const std::string& itemId = "", const std::string& itemName = "",
                                const std::string& itemTemplateId = "");

    double itemWidth = 0;
    double itemHeight = 0;
    const std::string& itemName() const { return itemName_; }
    const std::string& itemId() const { return itemId_; }
    // Always empty: the row finds its picture by template id.
    const std::string& itemImageSrc() const { return itemImageSrc_; }

    const std::shared_ptr<qor::DisplayObjectContainer>& content() const { return content_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& pictureFrame() const { return frame_; }
    const std::shared_ptr<ImageLoader>& picture() const { return picture_; }
    // Whether the row's download-id request is unanswered.
    bool isAsking() const { return request_ != nullptr; }

    const char* kindName() const override { return "RecieveMinesElement"; }

  protected:
    void onStageLeft() override;

  private:
    void onLookup(const std::optional<SQLResult>& result);
    void onDownloadId(const FieldMap& fields);
    void show(std::shared_ptr<ImageLoader> picture);
    void release();

    std::shared_ptr<qor::DisplayObjectContainer> content_;
    std::shared_ptr<qor::DisplayObjectContainer> frame_;
    std::shared_ptr<ImageLoader> picture_;
    std::shared_ptr<ItemRequest> request_;
    std::string itemId_;
    std::string itemName_;
    std::string itemTemplateId_;
    std::string itemImageSrc_;
    // Handed weakly to every callback; dropped when the row leaves, so nothing later reaches it.
    std::shared_ptr<RecieveMinesElement*> self_;
};
