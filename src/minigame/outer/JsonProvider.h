// JsonProvider: posts a form to a web address and hands the decoded JSON reply to the callback of
// that same request. Replies that are not JSON, I/O errors and callback failures only write trace
// lines. Nothing in the slot machine sends through it. Holds its transfers; dropping the provider
// cancels them. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/outer/DataProvider.h"
#include "platform/net/HttpClient.h"

namespace slot {

class JsonProvider : public DataProvider {
  public:
    static constexpr const char* DEFAULT_PATH = "/javajson/getfriends/2/2";

    JsonProvider() = default;

    // Posts the form (by default bettingmoney=1000) to address (by default the JSON server's
    // address setting followed by DEFAULT_PATH).
    void startGetJSon(Callback callback = nullptr, const std::string& address = defaultAddress(),
                      const qor::FormFields& form = {});

    // The setting of the JSON test server (none built in).
    static void setServerAddress(std::string address) { serverAddress() = std::move(address); }
    static std::string defaultAddress() { return serverAddress() + DEFAULT_PATH; }

    // The latest decoded reply.
    nlohmann::json currentDataObject;
    size_t pendingCount() const;

  private:
    static std::string& serverAddress();
    void onDone(uint64_t requestId, const Callback& callback, const qor::HttpResult& result);

    struct Pending {
        uint64_t id;
        qor::HttpHandle handle;
    };
    std::vector<Pending> pending_;
    uint64_t nextId_ = 1;
    std::shared_ptr<JsonProvider*> alive_ = std::make_shared<JsonProvider*>(this);
};

}  // namespace slot
