// AccountTable: the stand-in's in-memory accounts (e-mail, password digest, realm, character id,
// name, class, gender, social-network id and the hash key handed out at sign-in), seeded from a
// readable file and grown by registrations. Passwords are only ever held as their MD5 digest.
// Safe from any thread (one mutex).
#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Account {
    std::string email;
    std::string passwordDigest;  // 32 lower-case hex digits
    std::string realmId;         // 3 characters
    std::string pCharId;         // 10 digits
    std::string charName;
    std::string classType;  // "D", "R" or "W"
    std::string gender;     // "F" or "M"
    std::string socialId;   // empty when the account has no social-network sign-in
    std::string hashKey;
};

class AccountTable {
  public:
    enum class Added { Ok, NameTaken, EmailTaken, Invalid };

    // One account per line: email|digest|realm|charId|name|class|gender[|socialId]; blank lines and
    // lines starting with "#" are skipped. False (with the reason) when the file cannot be read or a
    // line is malformed.
    bool loadFile(const std::string& path, std::string& reason);
    bool loadText(const std::string& text, std::string& reason);

    std::optional<Account> findByEmail(const std::string& email) const;
    std::optional<Account> findBySocialId(const std::string& socialId) const;
    std::optional<Account> findByCharacter(const std::string& realmId, const std::string& pCharId) const;
    // The hash key of a character (empty when unknown).
    std::string keyFor(const std::string& realmId, const std::string& pCharId) const;

    // Adds an account with a new character id and hash key in the given realm.
    Added add(Account account);
    std::vector<Account> all() const;
    size_t size() const;

    // The fixed hash key of the n-th account (readable, stable between runs).
    static std::string keyForIndex(size_t n);

  private:
    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
};

}  // namespace standin
