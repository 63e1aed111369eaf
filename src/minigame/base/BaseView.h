// BaseView: the slot machine's view base, a sprite that runs addContent, init and debut (the
// subclass's versions) right after it is built. C++ cannot call a subclass's overrides from the
// base constructor, so views are made through BaseView::create, which builds the object and then
// runs the steps before handing it out. Main thread only.
#pragma once
#include <memory>
#include <utility>

#include "minigame/base/baseInterface/IView.h"
#include "platform/display/Sprite.h"

namespace slot {

class BaseView : public qor::Sprite, public IView {
  public:
    template <typename T, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->construct();
        return view;
    }

    void init() override {}
    void debut() override {}
    void addContent() override {}
    void onRemovedFromStage(qor::Event&) override {}
    void onAddedToStage(qor::Event&) override {}

    // True once the construction steps have run.
    bool constructed() const { return constructed_; }

    // Public only so that create can build subclasses; use create.
    BaseView() = default;

  private:
    void construct();

    qor::Subscription addedSub_;
    qor::Subscription removedSub_;
    bool constructed_ = false;
};

}  // namespace slot
