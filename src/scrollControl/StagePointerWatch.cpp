/*
 * Puts one shared handler behind two stage listeners, capture and at-target, that start and stop
 * together.
 */
#include "scrollControl/StagePointerWatch.h"

#include <memory>

#include "platform/display/Stage.h"

void StagePointerWatch::start(qor::Stage& stage, const std::string& type, Handler handler) {
    stop();
    auto shared = std::make_shared<Handler>(std::move(handler));
    capture_ = stage.addEventListenerAs<qor::MouseEvent>(
        type, [shared](qor::MouseEvent& e) { (*shared)(e); }, true);
    atStage_ = stage.addEventListenerAs<qor::MouseEvent>(type, [shared](qor::MouseEvent& e) {
        // Bubbling events already reached the handler in capture; without this test it would run
        // twice.
        if (e.eventPhase() == qor::EventPhase::AtTarget) (*shared)(e);
    });
}

void StagePointerWatch::stop() {
    capture_.reset();
    atStage_.reset();
}
