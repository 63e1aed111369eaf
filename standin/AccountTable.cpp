/*
 * Parses accounts from pipe-separated text, answers lookups with copies and appends registrations.
 * loadFile hands its text to loadText, which replaces the whole table only after every line has
 * passed. Both loading and add derive the hash key from the account's position in the table. The
 * shared list is guarded by one non-recursive mutex, which each public method takes for itself or
 * through the method it calls.
 */
#include "standin/AccountTable.h"
#include "standin/WireText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace standin {

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Upper-case hex fails here, so loadText lowers the digest first; add expects it in lower case
// already.
bool isDigest(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Pads with zeros to 10 digits: 42 gives "0000000042". The size test keeps the unsigned
// subtraction from wrapping for longer numbers.
std::string charIdFor(size_t n) {
    std::string digits = std::to_string(n);
    return std::string(digits.size() < 10 ? 10 - digits.size() : 0, '0') + digits;
}

}  // namespace

// n counts from 0: index 0 becomes "0000000001", whose tail from position 5 gives "KEY00001".
std::string AccountTable::keyForIndex(size_t n) { return "KEY" + charIdFor(n + 1).substr(5); }

bool AccountTable::loadFile(const std::string& path, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot open the accounts file '" + path + "'";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadText(text.str(), reason);
}

bool AccountTable::loadText(const std::string& text, std::string& reason) {
    // Filled aside, so a bad line leaves the accounts already in the table untouched.
    std::vector<Account> loaded;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines count too, so the number in a reason matches the line in the file.
        ++number;
        line = WireText::trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts;
        std::stringstream fields(line);
        std::string part;
        while (std::getline(fields, part, '|')) parts.push_back(WireText::trimmed(part));
        // getline yields no empty part after a final separator, so a line ending in "|" right
        // after the gender has 7 fields and passes without a social id.
        if (parts.size() < 7 || parts.size() > 8) {
            reason = "line " + std::to_string(number) + " has " + std::to_string(parts.size()) +
                     " fields; expected email|digest|realm|charId|name|class|gender[|socialId]";
            return false;
        }
        // The values follow the field order of Account; the last one, hashKey, stays empty until
        // the checks have passed.
        Account a{lower(parts[0]), lower(parts[1]), parts[2], parts[3],
                  parts[4],        parts[5],        parts[6], parts.size() == 8 ? parts[7] : std::string(),
                  std::string()};
        if (!isDigest(a.passwordDigest)) {
            reason = "line " + std::to_string(number) +
                     ": the password must be given as its MD5 digest (32 hex digits)";
            return false;
        }
        // add runs std::stoull over every stored character id, which would throw on an id that
        // does not start with a number.
        if (a.realmId.size() != 3 || a.pCharId.size() != 10 ||
            !std::all_of(a.pCharId.begin(), a.pCharId.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            reason = "line " + std::to_string(number) +
                     ": realm takes 3 characters and the character id 10 digits";
            return false;
        }
        if (a.classType != "D" && a.classType != "R" && a.classType != "W") {
            reason = "line " + std::to_string(number) + ": class must be D, R or W";
            return false;
        }
        // The size before the push is the index this account is about to take.
        a.hashKey = keyForIndex(loaded.size());
        loaded.push_back(std::move(a));
    }
    // Parsing ran without the lock; it is held only for the swap, so lookups see the old table or
    // the new one, not a mixture.
    std::lock_guard<std::mutex> lock(mutex_);
    accounts_ = std::move(loaded);
    return true;
}

std::optional<Account> AccountTable::findByEmail(const std::string& email) const {
    // Stored addresses are in lower case, so the query is brought to the same form. The first
    // match in table order wins.
    const std::string key = lower(WireText::trimmed(email));
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Account& a : accounts_) {
        if (a.email == key) return a;
    }
    return std::nullopt;
}

std::optional<Account> AccountTable::findBySocialId(const std::string& socialId) const {
    // Accounts without a social sign-in store an empty id, so an empty query would match the first
    // of them.
    if (socialId.empty()) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Account& a : accounts_) {
        if (a.socialId == socialId) return a;
    }
    return std::nullopt;
}

std::optional<Account> AccountTable::findByCharacter(const std::string& realmId,
                                                     const std::string& pCharId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Account& a : accounts_) {
        if (a.realmId == realmId && a.pCharId == pCharId) return a;
    }
    return std::nullopt;
}

std::string AccountTable::keyFor(const std::string& realmId, const std::string& pCharId) const {
    // findByCharacter takes the mutex, so it must not be held here.
    auto a = findByCharacter(realmId, pCharId);
    return a ? a->hashKey : std::string();
}

// Any pCharId or hashKey set by the caller is overwritten.
AccountTable::Added AccountTable::add(Account account) {
    account.email = lower(WireText::trimmed(account.email));
    account.charName = WireText::trimmed(account.charName);
    if (account.email.empty() || account.charName.empty() || !isDigest(account.passwordDigest))
        return Added::Invalid;
    // Held from the clash checks to the insertion, so two registrations at once cannot both get
    // the same name or e-mail.
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Account& a : accounts_) {
        // Names clash regardless of case and across realms. The first clashing account decides the
        // result, and its name is tested before its e-mail.
        if (lower(a.charName) == lower(account.charName)) return Added::NameTaken;
        if (a.email == account.email) return Added::EmailTaken;
    }
    // Taking the highest id rather than the count allows for gaps: ids 3 and 7 give "0000000008",
    // and an empty table gives "0000000001".
    size_t highest = 0;
    for (const Account& a : accounts_) highest = std::max<size_t>(highest, std::stoull(a.pCharId));
    account.pCharId = charIdFor(highest + 1);
    account.hashKey = keyForIndex(accounts_.size());
    accounts_.push_back(std::move(account));
    return Added::Ok;
}

std::vector<Account> AccountTable::all() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return accounts_;
}

size_t AccountTable::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return accounts_.size();
}

}  // namespace standin
