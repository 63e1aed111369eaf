// ListOfBlacklistData: the blacklist of the player looking at a wall: the root values of the last
// blacklist reply (count, src, type) and the table from a blocked player's identity to his name,
// absent until a reply with a count other than "0". The model store holds one per wall screen.
// Main thread only.
#pragma once
#include <map>
#include <optional>
#include <string>

class ListOfBlacklistData {
  public:
    const std::string& count() const { return count_; }
    const std::string& src() const { return src_; }
    const std::string& type() const { return type_; }
    // The table, or null before the first reply that named someone.
    const std::map<std::string, std::string>* table() const { return table_ ? &*table_ : nullptr; }

    // Reads a blacklist document. A count of "0" changes nothing and returns false; otherwise the
    // table is rebuilt from the first count msg children and true is returned (raise the completion
    // then). A text that is no readable document empties the table and returns true.
    bool setListOfBlackListData(const std::string& xml);
    // True when the table holds a non-empty name under the identity.
    bool checkUserInBlockList(const std::string& identity = "") const;
    // Removes the identity's entry when it holds a non-empty name.
    void removeUserBlockInList(const std::string& identity = "");

  private:
    std::string count_ = "0";
    std::string src_ = "playerWall";
    std::string type_ = "blackList";
    std::optional<std::map<std::string, std::string>> table_;
};
