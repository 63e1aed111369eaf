// LoadingData: the progress of the start-up loads, announced on this object: every write of
// loadingPercent raises UPDATE_LOADING (a LoadingEvent carrying the new value), and setting
// isLoadLoadingComplete raises LOAD_LOADING_COMPLETE. Main thread only.
#pragma once
#include "event/LoadingEvent.h"
#include "platform/core/EventSource.h"

class LoadingData : public qor::EventSource {
public:
    static constexpr const char* UPDATE_LOADING = "updateLoading";
    static constexpr const char* LOAD_LOADING_COMPLETE = "loadLoadingComplete";

    int loadingPercent() const { return loadingPercent_; }
    void setLoadingPercent(int value) {
        loadingPercent_ = value;
        LoadingEvent event(UPDATE_LOADING, value);
        raise(event);
    }

    bool isLoadLoadingComplete() const { return isLoadLoadingComplete_; }
    void setIsLoadLoadingComplete(bool value) {
        isLoadLoadingComplete_ = value;
        LoadingEvent event(LOAD_LOADING_COMPLETE, value);
        raise(event);
    }

private:
    int loadingPercent_ = 0;
    bool isLoadLoadingComplete_ = false;
};
