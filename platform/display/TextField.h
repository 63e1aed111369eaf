// TextField: a box of text, plain or from the small HTML subset, laid out with Pango (DejaVu
// fonts), optionally auto-sized and word-wrapped. Input fields take stage focus, a caret, typed
// and pasted text (limited by maxChars and restrict), editing keys, a selection made with Shift
// and the arrows, Home/End, Ctrl+A or a pointer drag, copy and cut to the clipboard (never from a
// password field) and password masking, and raise "change" when the player edits. Selectable
// fields that are not input fields can be selected and copied. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextFormat.h"

typedef struct _cairo cairo_t;

namespace qor {

enum class TextFieldAutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

class TextField : public DisplayObject {
  public:
    // Space between the box and the text on every side, in pixels.
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    const std::string& text() const { return content_.text; }
    void setText(std::string_view text);
    // The HTML last given, or the plain text escaped when text was set otherwise.
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    void appendText(std::string_view text);
    // Replaces the selection (or inserts at the caret) without the input limits.
    void replaceSelectedText(std::string_view text);
    int length() const;

    // The format of text set from now on (fields left unset keep DejaVu Sans 12 black left).
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Applies the set fields of format to characters [begin, end) (-1: the whole text).
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // The complete format of the character at begin (the default format when empty).
    TextFormat getTextFormat(int begin = 0) const;
    // Colours the whole text and the default format.
    void setTextColor(uint32_t rgb);
    uint32_t textColor() const;

    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    TextFieldType type() const { return type_; }
    void setType(TextFieldType t);
    bool isInput() const { return type_ == TextFieldType::Input; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    // Characters the player may type: ranges like "0-9a-z", "^" excludes what follows, "\" escapes.
    // None lets every character through; an empty string lets none through.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> r) { restrict_ = std::move(r); }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);
    bool border() const { return border_; }
    void setBorder(bool v) { border_ = v, invalidate(); }
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t c) { borderColor_ = c, invalidate(); }
    bool background() const { return background_; }
    void setBackground(bool v) { background_ = v, invalidate(); }
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t c) { backgroundColor_ = c, invalidate(); }

    // Size of the laid-out text, without the gutter.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // The box; setting it changes the box, not the scale.
    double width() const override { return DisplayObject::width(); }
    double height() const override { return DisplayObject::height(); }
    void setWidth(double w) override;
    void setHeight(double h) override;
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }

    // Caret and selection, as character indexes. The selection runs from its anchor (begin) to
    // the caret (end); Shift with the arrows moves the caret and keeps the anchor.
    int caretIndex() const { return caret_; }
    int selectionBeginIndex() const { return std::min(selBegin_, selEnd_); }
    int selectionEndIndex() const { return std::max(selBegin_, selEnd_); }
    void setSelection(int begin, int end);
    std::string selectedText() const;

    // Input from the stage (focused input fields only).
    void insertTyped(std::string_view text);
    // Pasted text: like typing, but line breaks and tabs become blanks in a single-line field.
    void insertPasted(std::string_view text);
    void handleKey(uint32_t keyCode, bool ctrl, bool shift);
    // The character boundary nearest to a point in the field's own space.
    int indexAt(const Point& local) const;
    // Puts the caret at the point and drops the selection (a press).
    void placeCaretAt(const Point& local);
    // Moves the caret to the point and keeps the anchor (a drag after the press).
    void extendSelectionTo(const Point& local);
    // Clipboard edits; copy and cut leave the clipboard alone for a password field or an empty
    // selection. Return whether anything happened.
    bool copySelection() const;
    bool cutSelection();
    bool pasteClipboard();
    // The blink phase of the caret (the stage toggles it while the field has focus).
    bool caretVisible() const { return caretVisible_; }
    void setCaretVisible(bool v);
    // Whether restrict lets this character through.
    bool allows(char32_t cp) const;
    // The link target of the character under the point (field space), or none when the point is
    // on no character or the character is in no link.
    std::optional<std::string> linkAt(const Point& local) const;

    const char* kindName() const override { return "TextField"; }
    bool isInteractive() const override { return true; }
    Rectangle contentBounds() const override { return {0, 0, boxW_, boxH_}; }
    bool hitTestContent(const Point& local) const override { return contentBounds().containsPoint(local); }
    // Draws background, border, text and (when focused) the caret, in the field's own space.
    void render(cairo_t* cr) const;

  private:
    struct Layout;
    void contentChanged();
    void ensureLayout() const;
    void applyAutoSize();
    TextFormat baseFormat() const;
    void editReplace(int begin, int end, std::string_view text, bool raiseChange);
    bool insertFiltered(std::string_view text, bool pasted);
    void moveCaret(int to, bool extend);
    void drawSelection(cairo_t* cr) const;

    StyledText content_;
    std::optional<std::string> htmlSource_;
    TextFormat defaultFormat_;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    TextFieldType type_ = TextFieldType::Dynamic;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool selectable_ = true;
    bool password_ = false;
    bool border_ = false;
    bool background_ = false;
    uint32_t borderColor_ = 0x000000;
    uint32_t backgroundColor_ = 0xFFFFFF;
    int maxChars_ = 0;
    std::optional<std::string> restrict_;
    double boxW_ = 100;
    double boxH_ = 100;
    int caret_ = 0;
    int selBegin_ = 0;
    int selEnd_ = 0;
    bool caretVisible_ = true;
    mutable std::unique_ptr<Layout> layout_;
    mutable bool layoutDirty_ = true;
    // Listens for taps once the field holds a link.
    void watchLinks();
    void onLinkTap(const Point& local);
    Subscription linkTapSub_;
};

}  // namespace qor
