// InitCommand: the command that fetches the start-up document, the loading-screen module and the
// content modules, and computes the loading percentage. The document goes into the model store's
// init, the modules into its aplicationDomainData; progress and readiness are announced on the
// store's loadingData ("loadLoadingComplete", "updateLoading", and "loadFailed" naming the file and
// the reason when something cannot be fetched or read) and on the store ("updateAppDomainData",
// once, after the last module). Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentLoader.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequestOptions.h"

namespace qor {
class HttpClient;
class SoundSystem;
}  // namespace qor

class InitCommand {
public:
    // The largest start-up document taken (the default one has about 24 KB).
    static constexpr int64_t MAX_DOCUMENT_BYTES = 2 * 1024 * 1024;

    // http / sounds null: the main loop's HTTP client and sound system.
    explicit InitCommand(qor::HttpClient* http = nullptr, qor::SoundSystem* sounds = nullptr);
    ~InitCommand();
    InitCommand(const InitCommand&) = delete;
    InitCommand& operator=(const InitCommand&) = delete;

    // Starts the fetch of the start-up document; the loading-screen module follows by itself.
    void loadInit();
    // Starts loading every content module of the start-up document's list at once. Once per run.
    void loadSwfContent();

    // Content modules completed so far.
    int countLoadSwfFinish() const { return countLoadSwfFinish_; }
    // The declared total of the module list (swfList size).
    double totalByte() const { return totalByte_; }
    // Bytes loaded so far over all content modules.
    double byteLoaded() const { return byteLoaded_; }
    // The content-module loads, in document order.
    const std::vector<std::unique_ptr<qor::ContentLoader>>& loaderList() const { return loaderList_; }
    // The content folder's address that every module and file must stay inside.
    const std::string& contentRootUrl() const { return contentRootUrl_; }

    // base + share, each P/T*100 and loaded/T*100 rounded half up, with T = phomSize + totalByte
    // (0 when T is not positive).
    static int loadingPercentFor(double phomSize, double totalByte, double byteLoaded);
    // A random number from 0 up to 1000000, in plain decimal notation with its fraction.
    static std::string randomQueryValue();

    // The end of the content-module load at index of loaderList (called by that load).
    void swfLoadComplete(size_t index, const qor::ContentLoader::Result& result);
    // A progress notice of any content-module load.
    void swfLoadProgress();

private:
    // The start-up document's address without query; sets the content folder from it.
    std::string documentFileUrl();
    void onInitDocument(qor::HttpResult result);
    void onLoadingModule(const qor::ContentLoader::Result& result);
    void reportFailure(const std::string& what);
    void announceAllLoaded();

    qor::HttpClient* http_;
    qor::SoundSystem* sounds_;
    std::string contentRootUrl_;
    std::string documentUrl_;
    qor::HttpHandle documentRequest_;
    std::unique_ptr<qor::ContentLoader> loadingModuleLoader_;
    std::vector<std::unique_ptr<qor::ContentLoader>> loaderList_;
    std::vector<bool> finished_;
    int countLoadSwfFinish_ = 0;
    int expectedSwfCount_ = 0;
    double totalByte_ = 0;
    double byteLoaded_ = 0;
    bool swfContentStarted_ = false;
    bool allAnnounced_ = false;
    std::shared_ptr<InitCommand*> self_ = std::make_shared<InitCommand*>(this);
};
