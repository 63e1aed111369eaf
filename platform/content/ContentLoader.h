// ContentLoader: loads one content module by address (file://, http:// or https://, through the
// loop's HttpClient): the module file first, then every picture and sound it names (relative to
// the module, never outside the content folder), with byte progress over all of them. Ends with
// the module's library, or with the file name and the reason it failed (missing, truncated, not
// XML). Destroying or aborting the loader guarantees that no callback runs afterwards.
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequestOptions.h"

namespace pugi {
class xml_document;
}

namespace qor {

class HttpClient;
class SoundSystem;

class ContentLoader {
public:
    // The largest module file, and the largest picture or sound a module names.
    static constexpr int64_t MAX_MODULE_BYTES = 16 * 1024 * 1024;
    static constexpr int64_t MAX_FILE_BYTES = 16 * 1024 * 1024;

    struct Result {
        bool ok = false;
        ContentLibraryPtr library;  // set when ok
        std::string url;
        std::string error;  // when not ok: "<file>: <reason>"
    };
    using Done = std::function<void(const Result&)>;
    // Bytes received so far over the module and its files, and the bytes known to be expected.
    using Progress = std::function<void(int64_t loaded, int64_t total)>;

    // http null: HttpClient::main(); sounds null: SoundSystem::main().
    explicit ContentLoader(HttpClient* http = nullptr, SoundSystem* sounds = nullptr);
    ~ContentLoader();
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    // Starts loading the module at url. rootUrl is the content folder no file may leave (empty:
    // the module's own folder); with a file:// root, regular files under it are all that is read. done runs once, on a later turn of the loop, unless aborted.
    // A loader loads one module; calling load again aborts the earlier load.
    void load(std::string url, std::string rootUrl, Done done, Progress progress = {});
    void abort();
    bool loading() const { return loading_; }
    const std::string& url() const { return url_; }
    int64_t bytesLoaded() const;
    int64_t bytesTotal() const;

    // Reads a module and its files from disk at once (tests, tools, benchmarks). rootDir: the
    // content folder (empty: the module's folder).
    static Result loadFile(const std::string& path, const std::string& rootDir = {}, SoundSystem* sounds = nullptr);

private:
    struct Fetch {
        std::string src;
        std::string url;
        HttpHandle handle;
        int64_t received = 0;
        int64_t expected = 0;
        bool done = false;
        bool ok = false;
        std::string bytes;
    };
    void onModuleDone(HttpResult result);
    void onResourceDone(size_t index, HttpResult result);
    void reportProgress();
    void finish();
    void fail(const std::string& reason);
    void complete(Result result);

    HttpClient* http_;
    SoundSystem* sounds_;
    std::string url_;
    std::string rootUrl_;
    Done done_;
    Progress progress_;
    bool loading_ = false;
    HttpHandle moduleHandle_;
    int64_t moduleReceived_ = 0;
    int64_t moduleExpected_ = 0;
    std::shared_ptr<pugi::xml_document> document_;  // the parsed module while its files arrive
    std::vector<std::unique_ptr<Fetch>> fetches_;
    size_t pending_ = 0;
};

}  // namespace qor
