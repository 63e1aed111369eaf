// SkinnableSprite: a sprite whose look (its skin) is made from a swappable art class and whose
// named parts are bound to the component by name. Subclasses declare their part names in
// initSkinParts (run on first need: a base constructor cannot reach the subclass), react to parts
// in partAdded and partRemoved, and apply changes in commitProperties, which invalidateProperties
// schedules for the next frame. With autoDestroySkin the skin is made on arrival on the stage and
// dropped on leaving it. Owns its skin. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"

class SkinnableSprite : public qor::Sprite {
  public:
    // Makes a new skin instance (a display container), or null.
    using SkinClass = std::function<std::shared_ptr<qor::DisplayObject>()>;
    // A skin class that creates the named art class of the content modules.
    static SkinClass artClass(const std::string& className);

    static constexpr const char* SKIN_ERROR = "Không thể khởi tạo SkinClass của ::";

    SkinnableSprite();
    ~SkinnableSprite() override;

    // The skin: a subclass's own skin display when it overrides this, else the current skin.
    virtual std::shared_ptr<qor::DisplayObjectContainer> skin() const { return skin_; }
    // Replaces the current skin reference; the display is not changed.
    void setSkin(std::shared_ptr<qor::DisplayObjectContainer> skin) { skin_ = std::move(skin); }

    // The skin's size; not a number without a skin.
    double width() const override;
    double height() const override;
    // Sizes the skin when the value is a number and a skin exists.
    void setWidth(double w) override;
    void setHeight(double h) override;

    bool enabled() const { return enabled_; }
    // Makes the component react to the pointer, or not.
    void setEnabled(bool enabled);
    const SkinClass& skinClass() const { return skinClass_; }
    // Stores the class and makes a skin from it.
    void setSkinClass(SkinClass skinClass);
    const std::string& currentState() const { return currentState_; }
    // A new state moves a clip skin to the frame of that label and stops it there.
    void setCurrentState(const std::string& state);
    bool autoDestroySkin() const { return autoDestroySkin_; }
    void setAutoDestroySkin(bool on);

    // Binds the declared parts the skin has and unbinds those it lacks.
    void invalidateSkinParts();
    // The skin state is applied by the next commitProperties.
    void invalidateSkinState();
    // Schedules commitProperties for the next frame (once, however often it is asked).
    void invalidateProperties();

    const std::vector<std::string>& skinParts();
    // The part bound under that name, or null.
    std::shared_ptr<qor::DisplayObject> skinPart(const std::string& name) const;

    const char* kindName() const override { return "SkinnableSprite"; }

  protected:
    // Declares the part names (declareSkinPart); the base declares none.
    virtual void initSkinParts() {}
    void declareSkinPart(std::string name);
    // Replaces the skin by a new instance of the skin class. False when there is no class or the
    // instance could not be made (logged).
    virtual bool attackSkin();
    virtual void skinAdded();
    virtual void skinRemoved();
    virtual void partAdded(const std::string& name, const std::shared_ptr<qor::DisplayObject>& instance);
    virtual void partRemoved(const std::string& name, const std::shared_ptr<qor::DisplayObject>& instance);
    virtual void commitProperties();
    virtual void onAddedToStage();
    virtual void onRemovedFromStage();
    virtual void onValidate();

    bool skinPartsChanged_ = false;
    bool propertiesChanged_ = false;
    bool skinStateChanged_ = false;

  private:
    void ensureSkinParts();
    void applyState();

    std::vector<std::string> partNames_;
    bool partsDeclared_ = false;
    std::map<std::string, std::shared_ptr<qor::DisplayObject>> parts_;
    std::shared_ptr<qor::DisplayObjectContainer> skin_;
    SkinClass skinClass_;
    std::string currentState_;
    bool enabled_ = true;
    bool autoDestroySkin_ = false;
    qor::Subscription addedSub_;
    qor::Subscription removedSub_;
    qor::Subscription validateSub_;
};
