// HireRequests: the calls the hiring views make (the hire screen's pages and hires, the hire
// window's hire, the search window's name search), all through the ally command. The default
// sends them through the command registry; tests record them instead. Main thread only.
#pragma once
#include <string>

class HireRequests {
public:
    virtual ~HireRequests() = default;
    // A page of hireable players: the cost as 4 digits and the page as 2, sent as given.
    virtual void getHireAlliesList(const std::string& cost, const std::string& page);
    virtual void hireAlly(const std::string& playerId);
    // The name as typed; the command fills it to the wire's width.
    virtual void searchAllyByName(const std::string& name);
};
