#!/usr/bin/env python3
"""Writes assets/lib/swfList/forum.xml, the art of the forum browser: the screen _ForumScreen (the
titles forumTitle, postTitle and commentTitle on one plate; the list areas forumsContainer,
postContainer and commentContainer, one over the other; the load-more row loadMoreSprite; the form
postForm with its heading postForumTitle and the input fields subjectTxt and commentTxt; the
buttons boardIndexButton, newPostButton, backButton, homeButton, cancelButton, moreButton,
replyButton and postButton along the bottom) and the list rows _ForumChildRow (forumChildNameTxt
and the highlight symbol), _PostRow (forumTitleTxt, postByTxt, postTimeTxt, background and symbol)
and _CommentRow (commentTxt, postByTxt, postTimeTxt and background), in the palette of the home
hub's art.

The screen is drawn in stage units (it stands at the origin of the home screen); a row is drawn from
its top-left corner at the width of the list areas. The rows lay their author and date lines out
below their title or reply and stretch their background to the row's height, so a background is one
plain rectangle; a topic row's highlight is drawn around its own centre, which the row puts at the
middle of its height.

Run from the repository root: python3 assets/sources/make_forum_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, circle, el, group,
                    instance, panel, path, rect, shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y, VIEW_W = 40, SCREEN_Y + 92, 560
BUTTON_Y = SCREEN_Y + SCREEN_H - 46
VIEW_H = BUTTON_Y - 42 - VIEW_Y
CENTRE_X = SCREEN_X + SCREEN_W / 2
ROW_W = VIEW_W
SECTION_H, TOPIC_H, REPLY_H, MORE_H = 64, 88, 96, 58

BROWN_PAIR = ("#8A6A3E", "#5A4224")
GREEN_PAIR = ("#3E8A52", "#24603A")
BUTTONS = [
    ("_ForumHomeButton", "Home", 200, BROWN_PAIR),
    ("_ForumBoardIndexButton", "Sections", 190, BROWN_PAIR),
    ("_ForumNewPostButton", "New topic", 190, GREEN_PAIR),
    ("_ForumBackButton", "Back", 170, BROWN_PAIR),
    ("_ForumMoreButton", "More", 170, (BLUE_TOP, BLUE_BOTTOM)),
    ("_ForumReplyButton", "Reply", 170, GREEN_PAIR),
    ("_ForumCancelButton", "Cancel", 190, BROWN_PAIR),
    ("_ForumPostButton", "Post", 190, GREEN_PAIR),
]
# Where each button stands: class, instance name, centre x.
PLACES = [
    ("_ForumHomeButton", "homeButton", CENTRE_X),
    ("_ForumBoardIndexButton", "boardIndexButton", CENTRE_X - 130),
    ("_ForumNewPostButton", "newPostButton", CENTRE_X + 130),
    ("_ForumBackButton", "backButton", CENTRE_X - 190),
    ("_ForumMoreButton", "moreButton", CENTRE_X),
    ("_ForumReplyButton", "replyButton", CENTRE_X + 190),
    ("_ForumCancelButton", "cancelButton", CENTRE_X - 130),
    ("_ForumPostButton", "postButton", CENTRE_X + 130),
]


def scroll_mark(x, y):
    """A small rolled parchment, the forum's sign."""
    return (rect(x=x - 14, y=y - 10, w=28, h=20, radius=3, gradient="#F1E2B8,#CDB47A", stroke=DARK, strokeWidth=1)
            + circle(x=x - 14, y=y, r=5, fill="#B8965A", stroke=DARK, strokeWidth=1)
            + circle(x=x + 14, y=y, r=5, fill="#B8965A", stroke=DARK, strokeWidth=1))


def title_plate():
    body = rect(x=SCREEN_X + 70, y=SCREEN_Y + 16, w=SCREEN_W - 140, h=56, radius=12, gradient="#2A365E,#161E38",
                stroke=GOLD, strokeWidth=1.5)
    body += scroll_mark(SCREEN_X + 104, SCREEN_Y + 44) + scroll_mark(SCREEN_X + SCREEN_W - 104, SCREEN_Y + 44)
    for name, caption in (("forumTitle", "Forum of the Realm"), ("postTitle", ""), ("commentTitle", "")):
        body += text(caption, name=name, x=SCREEN_X + 128, y=SCREEN_Y + 28, w=SCREEN_W - 256, h=34, size=21,
                     bold=True, align="center", color=GOLD_LIGHT)
    return body


def list_area(name):
    return group(rect(w=VIEW_W, h=VIEW_H, radius=14, fill=DARK, fillAlpha=0.75, stroke=GOLD, strokeWidth=1,
                      strokeAlpha=0.5), name=name, x=VIEW_X, y=VIEW_Y)


def load_more():
    body = (rect(x=4, y=2, w=ROW_W - 8, h=MORE_H - 6, radius=12, gradient="#34406E,#1C2546", stroke=GOLD_LIGHT,
                 strokeWidth=1.5)
            + text("Load more topics", filters=shadow(), x=0, y=MORE_H / 2 - 15, w=ROW_W, h=28, size=18, bold=True,
                   align="center", color=GOLD_LIGHT))
    return group(body, name="loadMoreSprite", x=VIEW_X, y=VIEW_Y + VIEW_H - MORE_H)


def post_form():
    w, x0, y0 = VIEW_W, VIEW_X, VIEW_Y
    body = rect(w=w, h=VIEW_H, radius=14, fill=DARK, fillAlpha=0.85, stroke=GOLD, strokeWidth=1, strokeAlpha=0.6)
    body += text("New topic", name="postForumTitle", x=20, y=16, w=w - 40, h=32, size=21, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("Subject", x=24, y=66, w=200, h=24, size=16, bold=True, color=LABEL)
    body += rect(x=20, y=92, w=w - 40, h=40, radius=8, fill="#0A0F1E", stroke=GOLD, strokeWidth=1.2)
    body += text("", name="subjectTxt", x=28, y=98, w=w - 56, h=30, size=17, color=LIGHT, input=True, maxChars=120,
                 selectable=True, mouseEnabled=True)
    body += text("Message", x=24, y=148, w=200, h=24, size=16, bold=True, color=LABEL)
    body += rect(x=20, y=174, w=w - 40, h=VIEW_H - 194, radius=8, fill="#0A0F1E", stroke=GOLD, strokeWidth=1.2)
    body += text("", name="commentTxt", x=28, y=180, w=w - 56, h=VIEW_H - 206, size=16, color=LIGHT, input=True,
                 multiline=True, wordWrap=True, maxChars=4000, selectable=True, mouseEnabled=True)
    return group(body, name="postForm", x=x0, y=y0)


def forum_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H) + title_plate()
    body += list_area("forumsContainer") + list_area("postContainer") + list_area("commentContainer")
    body += load_more() + post_form()
    for cls, name, x in PLACES:
        body += instance(cls, name=name, x=x, y=BUTTON_Y)
    return symbol("_ForumScreen", body, comment="The forum browser, in stage units.")


def row_face(h, top="#26305A", bottom="#141B36"):
    return rect(x=4, y=2, w=ROW_W - 8, h=h - 4, radius=12, gradient=top + "," + bottom, stroke=GOLD, strokeWidth=1,
                strokeAlpha=0.6)


def forum_child_row():
    highlight = group(rect(x=4, y=2, w=ROW_W - 8, h=SECTION_H - 4, radius=12, fill="#FFFFFF", fillAlpha=0.12,
                           stroke=GOLD_LIGHT, strokeWidth=2), name="symbol")
    body = (row_face(SECTION_H) + highlight + scroll_mark(38, SECTION_H / 2)
            + text("", name="forumChildNameTxt", x=66, y=SECTION_H / 2 - 15, w=ROW_W - 120, h=30, size=20,
                   bold=True, color=GOLD_LIGHT)
            + path([(ROW_W - 40, SECTION_H / 2 - 10), (ROW_W - 26, SECTION_H / 2), (ROW_W - 40, SECTION_H / 2 + 10)],
                   fill=GOLD))
    return symbol("_ForumChildRow", body,
                  comment="One forum section, %d by %d units from its top-left corner." % (ROW_W, SECTION_H))


def post_row():
    background = group(row_face(TOPIC_H), name="background")
    # Drawn around its centre: the row puts it at the middle of its height.
    highlight = group(circle(r=14, fill=GOLD_LIGHT, stroke=DARK, strokeWidth=1.5)
                      + path([(-5, -7), (6, 0), (-5, 7)], fill=DARK), name="symbol", x=ROW_W - 34, y=TOPIC_H / 2)
    body = (background + highlight
            + text("", name="forumTitleTxt", x=18, y=10, w=ROW_W - 80, h=30, size=18, bold=True, color=GOLD_LIGHT,
                   multiline=True, wordWrap=True)
            + text("", name="postByTxt", x=18, y=46, w=250, h=24, size=14, color=GREEN)
            + text("", name="postTimeTxt", x=270, y=46, w=ROW_W - 340, h=24, size=14, align="right", color=MUTED))
    return symbol("_PostRow", body,
                  comment="One topic, %d units wide from its top-left corner; it grows with its title." % ROW_W)


def comment_row():
    background = group(row_face(REPLY_H, "#1F2849", "#121832"), name="background")
    body = (background
            + text("", name="commentTxt", x=18, y=12, w=ROW_W - 36, h=30, size=16, color=LIGHT, multiline=True,
                   wordWrap=True, html=True)
            + text("", name="postByTxt", x=18, y=54, w=250, h=24, size=14, bold=True, color=GREEN)
            + text("", name="postTimeTxt", x=270, y=54, w=ROW_W - 288, h=24, size=14, align="right", color=MUTED))
    return symbol("_CommentRow", body,
                  comment="One reply, %d units wide from its top-left corner; it grows with the reply." % ROW_W)


def main():
    symbols = [artkit.button(cls, label, w, 56, colours) for cls, label, w, colours in BUTTONS]
    symbols += [forum_screen(), forum_child_row(), post_row(), comment_row()]
    write_module("forum", "The forum browser and its rows: written by assets/sources/make_forum_art.py; edit that "
                 "script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
