// The reduction of a forum reply's markup to the text fields' subset: what a player may write is
// kept, hostile markup (scripts, remote pictures, links, unterminated tags and comments, deep
// nesting, entities that spell markup) never becomes anything but text, and the result always
// parses to the text the player should read.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/HtmlText.h"
#include "view/commentRow/CommentHtml.h"

namespace {
// The text a field shows for the reduced markup.
std::string shownText(const std::string& html) {
    // The parser needs a base format to start from. Only the plain text of its result is returned,
    // so these font values play no part in the comparisons.
    qor::TextFormat base;
    base.font = "DejaVu Sans";
    base.size = 12;
    base.color = 0;
    base.bold = false;
    base.italic = false;
    base.underline = false;
    base.align = qor::TextAlign::Left;
    // Reducing first and parsing second is the path a reply takes to the screen. An escaped angle
    // bracket leaves the reducer still escaped, and the parser then turns it into a visible
    // character instead of the start of a tag.
    return qor::HtmlText::parse(CommentHtml::toFieldHtml(html), base).text;
}
}  // namespace

// Each row is checked twice, once for the exact reduced markup and once for the text parsed from
// it. The first catches a tag or attribute that slips through without changing the text, the
// second an escape that the parser would read differently.
TEST(CommentHtmlTest, HostileAndOrdinaryMarkupTable) {
    struct Case {
        const char* what;
        std::string html;
        std::string field;  // the reduced markup
        std::string text;   // what the player reads
    };
    // Some rows pin finer rules. A closing b also closes the i opened inside it, so y stands
    // outside both and the late closing i is ignored. A three-digit colour is widened to six
    // digits, a colour name is dropped, and size 400 becomes 32 while -3 becomes 10. A raw control
    // byte vanishes, but one written as an entity leaves a space.
    const Case cases[] = {
        {"plain text", "Well met", "Well met", "Well met"},
        {"the subset is kept", "<b>bold</b> <i>it</i> <u>u</u><br/>next", "<b>bold</b> <i>it</i> <u>u</u><br>next",
         "bold it u\nnext"},
        {"synonyms of the subset", "<strong>s</strong><em>e</em>", "<b>s</b><i>e</i>", "se"},
        {"a script and its text are dropped", "a<script>alert('x')</script>b<SCRIPT src=x></SCRIPT>c", "abc", "abc"},
        {"a style is dropped", "<style>b{color:red}</style>ok", "ok", "ok"},
        {"an unclosed script hides the rest", "before<script>steal()", "before", "before"},
        {"a remote picture becomes its alt text",
         "see <img src=\"http://evil.example/track.png\" alt=\"the map\"> here", "see [picture: the map] here",
         "see [picture: the map] here"},
        {"a picture without alt", "<IMG SRC='https://x.example/a.jpg'/>", "[picture]", "[picture]"},
        {"a link is text with its address", "<a href=\"http://forum.example/t?1\">the rules</a>",
         "the rules [http://forum.example/t?1]", "the rules [http://forum.example/t?1]"},
        {"a link whose text is its address", "<a href=\"http://x.example/\">http://x.example/</a>",
         "http://x.example/", "http://x.example/"},
        {"a script link shows only its text", "<a href=\"javascript:alert(1)\">click</a>", "click", "click"},
        {"an empty link shows its address", "<a href=\"https://x.example/p\"></a>", "https://x.example/p",
         "https://x.example/p"},
        {"nested tags close in order", "<b><i>x</b>y</i>", "<b><i>x</i></b>y", "xy"},
        {"tags left open are closed", "<b><u>open", "<b><u>open</u></b>", "open"},
        {"entities are decoded once and escaped again", "&lt;b&gt;not bold&lt;/b&gt; &amp;amp; &#65;&#x42;",
         "&lt;b&gt;not bold&lt;/b&gt; &amp;amp; AB", "<b>not bold</b> &amp; AB"},
        {"a bare ampersand and angle", "a & b < c > d", "a &amp; b &lt; c &gt; d", "a & b < c > d"},
        {"an unterminated tag drops the rest", "ok <b class=\"x", "ok ", "ok "},
        {"an unterminated comment drops the rest", "ok <!-- hidden", "ok ", "ok "},
        {"a comment is dropped", "a<!-- <script> -->b", "ab", "ab"},
        {"unknown tags keep their text", "<div>one</div><span>two</span><marquee>three</marquee>",
         "one<br>twothree", "one\ntwothree"},
        {"list items", "<ul><li>a</li><li>b</li></ul>", "\xE2\x80\xA2 a<br>\xE2\x80\xA2 b", "\xE2\x80\xA2 a\n\xE2\x80\xA2 b"},
        {"font colour and size are checked and bounded",
         "<font color=\"#F00\" size=\"400\" face=\"x\">big</font><font color=\"red\" size=\"-3\">s</font>",
         "<font color=\"#ff0000\" size=\"32\">big</font><font size=\"10\">s</font>", "bigs"},
        {"attribute text cannot break out", "<p align='center\" onload=\"x'>p</p>", "<p>p</p>", "p"},
        {"control characters are dropped", std::string("a\x01\x1b[31mb&#7;c"), "a[31mb c", "a[31mb c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommentHtml::toFieldHtml(c.html), c.field) << c.what;
        EXPECT_EQ(shownText(c.html), c.text) << c.what;
    }
}

TEST(CommentHtmlTest, DeepNestingAndHugeRepliesStayBounded) {
    // The 500 tags are never closed, so the reducer has to limit the nesting and also supply the
    // closing tags. Tags past the limit vanish, while the text inside them is kept.
    std::string deep;
    for (int i = 0; i < 500; ++i) deep += "<b>";
    deep += "core";
    const std::string reduced = CommentHtml::toFieldHtml(deep);
    std::string expected;
    for (size_t i = 0; i < CommentHtml::MAX_DEPTH; ++i) expected += "<b>";
    expected += "core";
    for (size_t i = 0; i < CommentHtml::MAX_DEPTH; ++i) expected += "</b>";
    EXPECT_EQ(reduced, expected);
    // Three times the bound in one-byte characters forces a cut. The exact size checked below
    // shows that the ellipsis adds three bytes on top of the bound.
    const std::string huge(CommentHtml::MAX_OUTPUT * 3, 'x');
    const std::string cut = CommentHtml::toFieldHtml(huge);
    EXPECT_EQ(cut.size(), CommentHtml::MAX_OUTPUT + 3) << "the text up to the bound and an ellipsis";
    // Markup all the way: the output is bounded by the text, not the tags.
    std::string tags;
    // Each of these tags has no alt text and so turns into the nine characters of [picture].
    // Without a bound that would make 180,000 characters, which shows that text supplied by the
    // reducer counts towards the limit too.
    for (int i = 0; i < 20000; ++i) tags += "<img src=x>";
    EXPECT_LE(CommentHtml::toFieldHtml(tags).size(), CommentHtml::MAX_OUTPUT + 3);
}
