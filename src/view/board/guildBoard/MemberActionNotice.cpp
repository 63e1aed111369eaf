/*
 * Turns the outcome of a guild membership action into notice text and opens it as an alert window.
 * Success texts are looked up by key in the start-up document on each call, while failure texts
 * come from fixed tables of reply codes, one of which the caller picks and passes to showFailure.
 * An empty code counts as no answer and bypasses the table. The tables and the set of keys already
 * logged are function-local statics, built on first use and kept until the program ends.
 */
#include "view/board/guildBoard/MemberActionNotice.h"

#include <pugixml.hpp>
#include <set>

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {
constexpr const char* NO_ANSWER_KEY = "connectionTimeout";
constexpr const char* NO_ANSWER = "The connection timed out. Please check your network and try again.";
}  // namespace

// The chain needs no test between its steps: child() on an empty pugixml node gives another empty
// node, so a gap at any level ends in the one test of node. An element that exists but holds no
// text gives "", not the key.
std::string MemberActionNotice::successText(const std::string& key) {
    if (auto doc = MainData::getInstance().init()) {
        auto node = doc->document_element()
                        .child("gameDescription")
                        .child("window")
                        .child("alertWindow")
                        .child("guild")
                        .child("successful")
                        .child(key.c_str());
        if (node) return node.child_value();
    }
    // Shared by all calls, so a missing key is logged once per run: insert().second is true only
    // the first time. The set has no lock, which fits the main-thread rule.
    static std::set<std::string> reported;
    if (reported.insert(key).second) {
        qor::logWarn(
            "MemberActionNotice: the start-up document has no "
            "gameDescription.window.alertWindow.guild.successful.",
            key, "; showing the key. Add the text to init.xml");
    }
    return key;
}

void MemberActionNotice::showSuccess(const std::string& key) {
    WindowLayer::getInstance()->openAlertWindow(successText(key));
}

// Codes are compared as whole strings, so " 1" does not match "1"; callers have to trim the reply
// first.
std::string MemberActionNotice::failureText(const std::string& code, const Failures& failures) {
    for (const auto& [listed, text] : failures) {
        if (listed == code) return text;
    }
    return {};
}

void MemberActionNotice::showFailure(const std::string& code, const Failures& failures, const char* who,
                                     const char* request) {
    if (code.empty()) {
        qor::logWarn(who, ": the ", request,
                     " reply holds no code; showing the connection notice (check the "
                     "network and the game server)");
        WindowLayer::getInstance()->openAlertWindow(WindowText::get("alertWindow", NO_ANSWER_KEY, NO_ANSWER));
        return;
    }
    // An unlisted code comes back as "" and opens no window. With kickFailures, "5" shows the
    // guild war text and "4" shows nothing.
    const std::string text = failureText(code, failures);
    if (!text.empty()) WindowLayer::getInstance()->openAlertWindow(text);
}

const MemberActionNotice::Failures& MemberActionNotice::applyFailures() {
    static const Failures table{{"1", "Too many people in guild"},
                                {"2", "Player need to leave current guild"}};
    return table;
}

const MemberActionNotice::Failures& MemberActionNotice::leaveFailures() {
    static const Failures table{{"1", "Player is not a member of this Guild"},
                                {"2", "Player is an owner and not allowed to leave."},
                                {"3", "Player cannot leave because in Guild War"}};
    return table;
}

const MemberActionNotice::Failures& MemberActionNotice::disbandFailures() {
    static const Failures table{{"1", "Player not owner of Guild"},
                                {"2", "Guild no longer exist"},
                                {"3", "Guild still has existing member"},
                                {"4", "Guild cannot disband because in Guild War"}};
    return table;
}

const MemberActionNotice::Failures& MemberActionNotice::kickFailures() {
    static const Failures table{{"1", "Player not admin of Guild"},
                                {"2", "Applicant not in Guild Member List"},
                                {"3", "You are not allowed to kick yourself"},
                                {"5", "Cannot kick because in Guild War"}};
    return table;
}

// Promotion and demotion share this table: "3" can only concern an assignment and "4" an
// un-assignment.
const MemberActionNotice::Failures& MemberActionNotice::assignFailures() {
    static const Failures table{{"1", "Player not owner of Guild"},
                                {"2", "Target member not in Guild Member List"},
                                {"3", "Assignment failed. Member already an Admin"},
                                {"4", "Un-assignment failed. Member not admin."}};
    return table;
}

const MemberActionNotice::Failures& MemberActionNotice::acceptRejectFailures() {
    static const Failures table{{"1", "Player not admin of Guild"},
                                {"2", "Applicant not in Guild Applicant List"},
                                {"3", "Limit exceeded. Cannot approve anymore."},
                                {"4", "Guild cannot be found"},
                                {"5", "Guild cannot accept because in Guild War"}};
    return table;
}
