/*
 * Turns a successful guild search reply into a call of the given function, for as long as the
 * caller keeps the returned subscription.
 */
#include "view/board/guildBoard/war/FoundGuildWatch.h"

#include <memory>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/SearchGuildRespondData.h"

qor::Subscription FoundGuildWatch::closeOnFound(std::function<void()> close) {
    return MainData::getInstance().subscribe(
        SearchGuildRespondData::SEARCH_GUILD_RESPOND_DATA_COMPLETE,
        [close = std::move(close)](qor::Event& e) {
            auto* data = dynamic_cast<ObjectDataEvent*>(&e);
            const auto* record = data ? data->dataAs<std::shared_ptr<SearchGuildRespondData>>() : nullptr;
            // Other event types and null records end here, before the code is read.
            if (!record || !*record) return;
            if (QORLogic::removeWhiteSpace((*record)->respond()) == "0") close();
        });
}
