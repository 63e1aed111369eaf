/*
 * Builds a component's look from a factory and binds the skin's named children to it. attackSkin
 * swaps the skin: it unbinds the old parts, calls skinClass_ and binds the new parts through
 * skinAdded. Property changes are deferred instead: invalidateProperties subscribes to ENTER_FRAME
 * once, and onValidate then calls commitProperties to work off the changed flags. partNames_ lists
 * what may be bound and parts_ what is bound now; the partAdded and partRemoved hooks both run
 * while the part is in parts_.
 */
#include "engine/ui/SkinnableSprite.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "view/ArtLibrary.h"

SkinnableSprite::SkinClass SkinnableSprite::artClass(const std::string& className) {
    // The lookup runs each time a skin is made, not when the class is chosen, so the art need not
    // be available yet.
    return [className] { return ArtLibrary::find(className); };
}

SkinnableSprite::SkinnableSprite() = default;
SkinnableSprite::~SkinnableSprite() = default;

void SkinnableSprite::ensureSkinParts() {
    if (partsDeclared_) return;
    // Set first, so an initSkinParts that calls skinParts does not start itself again.
    partsDeclared_ = true;
    initSkinParts();
}

void SkinnableSprite::declareSkinPart(std::string name) { partNames_.push_back(std::move(name)); }

const std::vector<std::string>& SkinnableSprite::skinParts() {
    ensureSkinParts();
    return partNames_;
}

std::shared_ptr<qor::DisplayObject> SkinnableSprite::skinPart(const std::string& name) const {
    auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : it->second;
}

double SkinnableSprite::width() const {
    auto s = skin();
    return s ? s->width() : std::numeric_limits<double>::quiet_NaN();
}

double SkinnableSprite::height() const {
    auto s = skin();
    return s ? s->height() : std::numeric_limits<double>::quiet_NaN();
}

void SkinnableSprite::setWidth(double w) {
    // width() gives NaN without a skin, so copying the size of a skinless component changes
    // nothing.
    if (auto s = skin(); s && !std::isnan(w)) s->setWidth(w);
}

void SkinnableSprite::setHeight(double h) {
    if (auto s = skin(); s && !std::isnan(h)) s->setHeight(h);
}

void SkinnableSprite::setEnabled(bool enabled) {
    enabled_ = enabled;
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

void SkinnableSprite::setSkinClass(SkinClass skinClass) {
    skinClass_ = std::move(skinClass);
    attackSkin();
}

void SkinnableSprite::applyState() {
    if (currentState_.empty()) return;
    if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(skin())) clip->gotoAndStop(currentState_);
}

void SkinnableSprite::setCurrentState(const std::string& state) {
    if (state == currentState_) return;
    // Stored even when the skin is missing or is no clip; a commitProperties with
    // skinStateChanged_ set applies it later.
    currentState_ = state;
    applyState();
}

void SkinnableSprite::setAutoDestroySkin(bool on) {
    autoDestroySkin_ = on;
    // Dropping the subscriptions is all that switching off takes; the current skin stays.
    addedSub_.reset();
    removedSub_.reset();
    if (!on) return;
    // Weak, because the component owns these subscriptions and a strong pointer in a listener
    // would keep it alive. It is empty until a shared_ptr owns the component, so a call from a
    // constructor would leave listeners that do nothing.
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<SkinnableSprite>(weak.lock()); };
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [self](qor::Event&) {
        if (auto s = self()) s->onAddedToStage();
    });
    removedSub_ = addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [self](qor::Event&) {
        if (auto s = self()) s->onRemovedFromStage();
    });
}

bool SkinnableSprite::attackSkin() {
    // Without a class the current skin is kept. With one, the old skin is gone even if making the
    // new one fails.
    if (!skinClass_) return false;
    if (skin_) {
        skin_->removeFromParent();
        skinRemoved();
        skin_.reset();
    }
    auto made = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(skinClass_());
    if (!made) {
        qor::logError(SKIN_ERROR, describe());
        return false;
    }
    // Set before skinAdded, which reads it through skin(). Parts are bound before addChild, so
    // nested components with autoDestroySkin already listen when the skin reaches the stage.
    skin_ = made;
    skinAdded();
    addChild(skin_);
    return true;
}

void SkinnableSprite::skinAdded() {
    ensureSkinParts();
    auto s = skin();
    if (!s) return;
    for (const auto& name : partNames_) {
        auto part = s->getChildByName(name);
        if (!part) continue;
        parts_[name] = part;
        if (auto nested = std::dynamic_pointer_cast<SkinnableSprite>(part))
            nested->setAutoDestroySkin(autoDestroySkin_);
        partAdded(name, part);
    }
}

void SkinnableSprite::skinRemoved() {
    ensureSkinParts();
    for (const auto& name : partNames_) {
        auto it = parts_.find(name);
        if (it == parts_.end()) continue;
        // The copy keeps the part alive during the hook, and erasing by name still works if the
        // hook changed parts_.
        auto instance = it->second;
        partRemoved(name, instance);
        parts_.erase(name);
    }
}

void SkinnableSprite::partAdded(const std::string&, const std::shared_ptr<qor::DisplayObject>&) {}
void SkinnableSprite::partRemoved(const std::string&, const std::shared_ptr<qor::DisplayObject>&) {}

void SkinnableSprite::invalidateSkinParts() {
    ensureSkinParts();
    auto s = skin();
    for (const auto& name : partNames_) {
        auto inSkin = s ? s->getChildByName(name) : nullptr;
        auto it = parts_.find(name);
        // Only presence under the name is compared; with no skin, every bound part is released.
        if (it != parts_.end() && !inSkin) {
            auto instance = it->second;
            partRemoved(name, instance);
            parts_.erase(name);
        } else if (it == parts_.end() && inSkin) {
            parts_[name] = inSkin;
            partAdded(name, inSkin);
        }
    }
}

// Only sets the flag; invalidateProperties is still needed to schedule the commit.
void SkinnableSprite::invalidateSkinState() { skinStateChanged_ = true; }

void SkinnableSprite::invalidateProperties() {
    propertiesChanged_ = true;
    if (validateSub_.active()) return;
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    validateSub_ = addEventListener(qor::DisplayEvent::ENTER_FRAME, [weak](qor::Event&) {
        if (auto s = std::static_pointer_cast<SkinnableSprite>(weak.lock())) s->onValidate();
    });
}

void SkinnableSprite::onValidate() {
    // Unsubscribed before committing, so a commitProperties that calls invalidateProperties gets
    // another frame.
    validateSub_.reset();
    propertiesChanged_ = false;
    commitProperties();
}

void SkinnableSprite::commitProperties() {
    // State comes before parts, because another frame of the clip can hold different children.
    if (skinStateChanged_) {
        skinStateChanged_ = false;
        applyState();
    }
    if (skinPartsChanged_) {
        skinPartsChanged_ = false;
        invalidateSkinParts();
    }
}

void SkinnableSprite::onAddedToStage() {
    // Asks skin() rather than skin_, so a subclass that supplies its own display gets no second
    // one.
    if (!skin()) attackSkin();
}

void SkinnableSprite::onRemovedFromStage() {
    // Both stage subscriptions end here, so a return to the stage makes no skin until
    // setAutoDestroySkin(true) is called again.
    addedSub_.reset();
    removedSub_.reset();
    validateSub_.reset();
    // Runs while skin_ is still set, so the partRemoved hooks can reach the old skin.
    skinRemoved();
    if (skin_) skin_->removeFromParent();
    skin_.reset();
}
