// TextFocusInput: manages one input field of a screen's art (the art's text field
// "inputContent"): a placeholder shown at reduced opacity while the field is empty and unfocused,
// a 200-character limit and, for a field that lies inside this widget, Enter turned into
// "userFillContent" carrying the text. The placeholder is the field's real text until the player
// focuses the field. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class TextFocusInput : public qor::Sprite {
public:
    static constexpr const char* USER_FILL_CONTENT = "userFillContent";
    static constexpr const char* INPUT_PART = "inputContent";
    static constexpr const char* DEFAULT_EMPTY_TEXT = "Chat Input Here";
    static constexpr int MAX_CHARS = 200;
    static constexpr double DEFAULT_EMPTY_ALPHA = 0.7;

    TextFocusInput() = default;

    // Manages the field "inputContent" of target, which stays where it is in its screen.
    void addInputTarget(const std::shared_ptr<qor::DisplayObjectContainer>& target);
    // Creates the art by class name inside this widget and manages its field "inputContent".
    void addInputUIContent(const std::string& className);
    // Puts the placeholder back into the field (its opacity stays).
    void reset();
    // Whether the field still shows the placeholder it was given, untouched by the player: false
    // from the moment it is focused until the placeholder comes back.
    bool showsPlaceholder() const;

    const std::string& emptyText() const { return emptyText_; }
    void setEmptyText(std::string text) { emptyText_ = std::move(text); }
    double emptyAlpha() const { return emptyAlpha_; }
    void setEmptyAlpha(double alpha) { emptyAlpha_ = alpha; }
    const std::shared_ptr<qor::TextField>& inputTxt() const { return inputTxt_; }
    void setInputTxt(std::shared_ptr<qor::TextField> field) { inputTxt_ = std::move(field); }
    int maxChars() const { return maxChars_; }

    std::shared_ptr<qor::DisplayObjectContainer> content;

    const char* kindName() const override { return "TextFocusInput"; }

private:
    void setUpField(const std::string& artClass);
    void onFocusIn();
    void onFocusOut();
    void onEnter();

    std::shared_ptr<qor::TextField> inputTxt_;
    std::string emptyText_ = DEFAULT_EMPTY_TEXT;
    double emptyAlpha_ = DEFAULT_EMPTY_ALPHA;
    int maxChars_ = MAX_CHARS;
    bool placeholderShown_ = false;
    qor::SubscriptionBag subs_;
};
