/*
 * Creates one labelled button and adds it to a window's art, with a marker in that art giving the
 * place.
 */
#include "view/window/WindowButton.h"

#include "view/ArtLibrary.h"
#include "view/MyButton.h"

std::shared_ptr<MyButton> WindowButton::place(const std::shared_ptr<qor::DisplayObjectContainer>& art,
                                              const std::string& artClass, const std::string& name, double width,
                                              double height, const std::string& label) {
    auto button = std::make_shared<MyButton>();
    button->setName(name);
    button->setSize(width, height);
    button->setLabel(label);
    // For the name "ok" the marker looked up is "okPosition"; without one the button keeps its
    // default position.
    if (auto marker = ArtLibrary::part<qor::DisplayObject>(art, name + "Position", artClass)) {
        button->setPosition(marker->x(), marker->y());
        marker->setVisible(false);
    }
    // With null art the button has no parent, yet the caller still gets it.
    if (art) art->addChild(button);
    return button;
}
