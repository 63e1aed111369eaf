// MemberActionNotice: the notices of the membership actions of the member board and its rows
// (apply, leave, disband, kick, promote, demote, accept, reject): the success text of the start-up
// document's gameDescription.window.alertWindow.guild.successful, and the failure text of a reply
// code from the action's table. A reply with no code (lost on the way, or unreadable) shows the
// connection notice and logs one line; a code the table does not list shows nothing. Texts open
// as plain notices through the window layer. Main thread only.
#pragma once
#include <string>
#include <utility>
#include <vector>

class MemberActionNotice {
  public:
    using Failures = std::vector<std::pair<std::string, std::string>>;

    MemberActionNotice() = delete;

    // The text of guild.successful.<key> (the key itself when the document lacks it).
    static std::string successText(const std::string& key);
    static void showSuccess(const std::string& key);
    // The failure text of code in the table, or "" when it lists none.
    static std::string failureText(const std::string& code, const Failures& failures);
    // Shows the failure notice of code (see the banner); who and request name the log line.
    static void showFailure(const std::string& code, const Failures& failures, const char* who,
                            const char* request);

    static const Failures& applyFailures();
    static const Failures& leaveFailures();
    static const Failures& disbandFailures();
    static const Failures& kickFailures();
    static const Failures& assignFailures();
    static const Failures& acceptRejectFailures();
};
