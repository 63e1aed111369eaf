// AllyTable: the stand-in world's allies: who has hired whom (in hiring order), each owner's allies'
// vault, which fills on the world clock with dragon balls, crystals and gold for every ally held,
// and the players that may be hired, each at a dragon-ball cost and a gold value. Seeded from
// allies.json. Plain bookkeeping: the game role decides the reply codes and moves the bag's items
// and the character's gold. Every public member takes the table's lock. Safe from any thread.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class AllyTable {
public:
    // Rows of one hire-list page.
    static constexpr size_t PAGE_ROWS = 15;

    struct Hireable {
        std::string id;
        std::string name;
        std::string className;  // "W", "D" or "R"
        int level = 1;
        int64_t cost = 1;  // dragon balls
        int64_t gold = 0;  // the gold value paid with them
    };
    struct Vault {
        int64_t dragonBalls = 0;
        int64_t crystals = 0;
        int64_t gold = 0;
        bool empty() const { return dragonBalls == 0 && crystals == 0 && gold == 0; }
    };
    // What every ally held adds to its owner's vault once each step.
    struct Fill {
        int64_t everySeconds = 60;
        int64_t dragonBalls = 1;
        int64_t crystals = 2;
        int64_t gold = 25;
    };

    // {"maxAllies": n, "fill": {"everySeconds", "dragonBalls", "crystals", "gold"},
    //  "hireable": [{"id", "name", "class", "level", "cost", "gold"}],
    //  "owners": [{"id", "allies": [ids], "vault": {"dragonBalls", "crystals", "gold"}}]}, the vaults
    // filling from now on. False with the reason when malformed (ids of 13 characters, costs and
    // amounts not negative, a step of at least one second, no one hired twice by one owner).
    bool load(const std::string& jsonText, int64_t now, std::string& reason);

    size_t maxAllies() const;
    // The owner's allies, in hiring order.
    std::vector<std::string> alliesOf(const std::string& owner) const;
    bool isAlly(const std::string& owner, const std::string& allyId) const;
    // Adds the ally last; the vault is brought up to now first, so the new ally fills it from now on.
    void hire(const std::string& owner, const std::string& allyId, int64_t now);
    // Removes the ally (the vault brought up to now first); false when it was none of the owner's.
    bool drop(const std::string& owner, const std::string& allyId, int64_t now);

    // The hireable player of that id, or none.
    std::optional<Hireable> hireable(const std::string& id) const;
    // Page (from 1) of the players hireable at that cost, in seed order; empty past the last.
    std::vector<Hireable> page(int64_t cost, int pageNumber) const;

    // The vault brought up to now.
    Vault vault(const std::string& owner, int64_t now);
    // Empties the vault (brought up to now) and returns what it held.
    Vault empty(const std::string& owner, int64_t now);
    // Puts amounts back into the vault (a collection that could not be taken).
    void putBack(const std::string& owner, const Vault& held, int64_t now);

private:
    struct Owner {
        std::vector<std::string> allies;
        Vault vault;
        int64_t filledAt = 0;
    };
    Owner& owner(const std::string& id, int64_t now);
    void fill(Owner& o, int64_t now) const;

    mutable std::mutex mutex_;
    size_t maxAllies_ = 5;
    Fill fill_;
    std::vector<Hireable> hireable_;
    std::map<std::string, Owner> owners_;
};

}  // namespace standin
