// QORLogic: stateless helpers of the wire protocol (time stamp, request hash, lengths, fixed-width
// fields, reply parsing and the copy into records), the text, time and number formatting used by the
// screens, and the cookie (email, password, sound switch). Owns nothing; every operation is static.
// Main thread only (the time stamp reads the main loop's clock; the cookie uses the platform stores).
#pragma once
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "logic/FieldMap.h"
#include "logic/Record.h"

class QORLogic {
public:
    QORLogic() = delete;

    // ---- wire protocol: fields of a request frame ----

    // "W" followed by the low 28 bits of the current Unix seconds as 7 upper-case hex digits.
    static std::string getTimeStampByHex();
    // The same for a given Unix time in seconds.
    static std::string timeStampFor(int64_t unixSeconds);
    // Last 3 characters of the MD5 hex digest of timeStamp followed by key.
    static std::string createHash(const std::string& timeStamp, const std::string& key);
    // MD5 of the UTF-8 bytes as 32 lower-case hex digits.
    static std::string convertStringToHash(const std::string& text);
    // Upper-case hex of value (two's complement for negatives), filled with "0" on the left to width;
    // never cut.
    static std::string convertDecToHex(int32_t value, int width);
    // Leading white space, optional sign, optional "0x", then hex digits up to the first other
    // character; 0 when there are none. Saturates at the 32-bit range.
    static int32_t convertHexToDec(std::string_view text);
    static std::string createWhiteSpace(int count);
    static std::string createZero(int count);
    // text followed by blanks up to width (in characters); a longer text is returned whole.
    static std::string addString(const std::string& text, int width);
    static std::string fillStringByWhiteSpace(const std::string& text, int width);
    // Without leading and trailing blanks, tabs and line breaks.
    static std::string removeWhiteSpace(std::string_view text);
    static std::string removeWhiteSpace(const std::string& text) { return removeWhiteSpace(std::string_view(text)); }
    static std::string removeWhiteSpace(const char* text) { return removeWhiteSpace(std::string_view(text ? text : "")); }
    static std::string removeWhiteSpace(const Text& text);
    // True when the name contains "." (the item of a repeated group).
    static bool checkNotVariable(std::string_view name);
    static bool checkNotNumber(std::string_view text);
    // True when the text contains "?xml" anywhere.
    static bool isXML(std::string_view text);
    // The text read as a decimal number and written back (leading zeros dropped); "0" when not a number.
    static std::string removeZeroNumber(std::string_view text);
    // The text cut by the widths 3, 8, 4, 1 and then the given widths.
    static std::vector<std::string> splitStringByArray(std::string_view text, const std::vector<std::string>& widths);
    // Length of a text as the wire counts it: UTF-16 units of the UTF-8 text (invalid bytes count one each).
    static int textLength(std::string_view text);

    // ---- wire protocol: replies ----

    // Cuts a reply by the layout (widths and names of a dataConfig entry, split at ","). Group items
    // are dotted; their list replaces the count text under the name before them. hexCounts selects how
    // the count fields are read. Never fails.
    static FieldMap convertStringToObject(std::string_view reply, const std::vector<std::string>& widths,
                                          const std::vector<std::string>& names, bool hexCounts = true);
    // One record of a group, cut by the group's widths and names.
    static FieldMap convertStringToObjectSmall(std::string_view record, const std::vector<std::string>& widths,
                                               const std::vector<std::string>& names);
    // Copies a parsed reply into a record by name (Record::copyFrom).
    static void convertDynamicToStaticObject(const FieldMap& map, Record& record);

    // ---- text, time and number formatting ----

    // "," between groups of three digits from 1000 up; smaller and negative amounts plain.
    static std::string thousandSeperator(int64_t amount);
    static std::string fillThousandString(const std::string& digits, int width);
    // "Just now", "n unit(s) ago" or "Never".
    static std::string convertTimeToString(int64_t now, int64_t then);
    // mm:ss, minutes unlimited.
    static std::string convertTime(int64_t seconds);
    // [hh:]mm:ss, hours left out when zero.
    static std::string convertToHHMMSS(int64_t seconds);
    static std::string doubleDigitFormat(int64_t value);
    // "Druid", "Rogue", "Warrior", "All", or empty.
    static std::string getTypeDes(const std::string& classLetter);
    // Quality name, or empty for a letter without one.
    static std::string getFullQuality(const std::string& qualityLetter);
    // "http://" followed by the host (and port) of the address.
    static std::string getRootURL(const std::string& address);
    // Every "&apos;" turned into "'", then every match of pattern replaced. The text is matched in
    // chunks of up to 1000 bytes that end after a ";", so a match must not run past the first ";"
    // after its start (as "&#.*?;" does not) nor be longer than a chunk.
    static std::string stringReplace(const std::string& text, const std::regex& pattern,
                                     const std::string& replacement);

    // ---- cookie (implemented in QORLogicCookie.cpp) ----

    struct SavedInformation {
        std::string emailAddress;
        std::string password;
    };
    static SavedInformation getSavedInformation(const std::string& cookieName);
    static void onSavedInformation(const std::string& cookieName, const SavedInformation& info);
    static void onSavedSoundStatus(const std::string& cookieName, bool on);
    static bool onGetSoundStatus(const std::string& cookieName);
};
