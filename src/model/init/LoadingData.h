// LoadingData: the progress of the start-up loads, announced on this object: every write of
// loadingPercent raises UPDATE_LOADING (a LoadingEvent carrying the new value), setting
// isLoadLoadingComplete to true raises LOAD_lOADING_COMPLETE, and a start-up fetch that failed
// raises LOAD_FAILED (a LoadingEvent carrying the description, a std::string) so that the shell
// can say what failed instead of waiting for ever. Main thread only.
#pragma once
#include <string>

#include "event/LoadingEvent.h"
#include "platform/core/EventSource.h"

class LoadingData : public qor::EventSource {
public:
    static constexpr const char* UPDATE_LOADING = "updateLoading";
    static constexpr const char* LOAD_lOADING_COMPLETE = "loadLoadingComplete";
    // The same event under a regular spelling.
    static constexpr const char* LOAD_LOADING_COMPLETE = LOAD_lOADING_COMPLETE;
    // A start-up document or module could not be fetched or read; data: "<file>: <reason>".
    static constexpr const char* LOAD_FAILED = "loadFailed";

    int loadingPercent() const { return loadingPercent_; }
    void setLoadingPercent(int value) {
        loadingPercent_ = value;
        LoadingEvent event(UPDATE_LOADING, value);
        raise(event);
    }

    bool isLoadLoadingComplete() const { return isLoadLoadingComplete_; }
    // Only setting it to true raises the event.
    void setIsLoadLoadingComplete(bool value) {
        isLoadLoadingComplete_ = value;
        if (!value) return;
        LoadingEvent event(LOAD_lOADING_COMPLETE);
        raise(event);
    }

    // The first failure reported, empty while none.
    const std::string& loadFailure() const { return loadFailure_; }
    // Records the failure (the first one is kept) and raises LOAD_FAILED with this description.
    void reportLoadFailure(const std::string& description) {
        if (loadFailure_.empty()) loadFailure_ = description;
        LoadingEvent event(LOAD_FAILED, description);
        raise(event);
    }

private:
    int loadingPercent_ = 0;
    bool isLoadLoadingComplete_ = false;
    std::string loadFailure_;
};
