// FormBody: the fields of an application/x-www-form-urlencoded body ("a=1&b=x%20y"), and the path
// part of an address from the start-up document ("http://host:port/PlayStore" gives "/PlayStore").
// Pure functions; any thread.
#pragma once
#include <map>
#include <string>

namespace standin {

class FormBody {
  public:
    static std::map<std::string, std::string> parse(const std::string& body);
    static std::string pathOf(const std::string& address);
};

}  // namespace standin
