/*
 * Turns a module and the files it names into a ContentLibrary, through the HTTP client or straight
 * from disk. The asynchronous path runs from load to onModuleDone, then one onResourceDone per
 * started file, then finish; it ends in complete, directly or by way of fail. pending_ counts the
 * files still running, and the reply that brings it to zero triggers the build. A bad module ends
 * the load with an error, while an unreadable file only leaves its bitmap or sound empty. loadFile
 * uses the same parser, path check and budget but reads files as the parser asks for them.
 */
#include "platform/content/ContentLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <fstream>
#include <iterator>
#include <map>

#include <pugixml.hpp>

#include "platform/content/ContentBudget.h"
#include "platform/content/ContentParser.h"
#include "platform/content/ContentPath.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace qor {

namespace {

// Only regular files up to limit. Opened without blocking and checked on the open file: a FIFO
// would block, a device would never end.
std::optional<std::string> readWholeFile(const std::string& path, int64_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode) || st.st_size > limit) {
        logWarn("ContentLoader: ", path, S_ISREG(st.st_mode) ? " is larger than the limit of " : " is not a regular file",
                S_ISREG(st.st_mode) ? std::to_string(limit) + " bytes" : std::string(), "; it is not read");
        ::close(fd);
        return std::nullopt;
    }
    // The size from fstat fixes how much is read: a file that grows meanwhile is cut there, so the
    // buffer stays within limit.
    std::string data(size_t(st.st_size), '\0');
    size_t got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        // A signal can interrupt read before a byte arrives, which is no failure, so the read is
        // tried again. Another error or the end of the file leaves the loop with the bytes read so
        // far.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    // A file that shrank while read is taken as far as it went.
    data.resize(got);
    return data;
}

// The root under which the HTTP client may read files: a file:// content folder, else none.
std::string fileRootOf(const std::string& rootUrl) {
    return rootUrl.rfind("file://", 0) == 0 && !rootUrl.empty() && rootUrl.back() == '/' ? rootUrl : std::string();
}

// Why the module's art cannot be built whole, or empty.
std::string overBudget(const ContentLibrary& library) {
    auto overrun = ContentBudget::firstOverrun(library);
    return overrun ? ContentBudget::describe(*overrun) : std::string();
}

// An empty string means the reply is usable. A transfer can succeed and still deliver an error
// page, so the status is checked too: ok with status 404 gives "missing (HTTP status 404)".
std::string reasonOf(const HttpResult& r) {
    if (!r.ok) return "missing or unreadable (" + (r.error.empty() ? std::string("no reply") : r.error) + ")";
    if (r.httpStatus >= 400) return "missing (HTTP status " + std::to_string(r.httpStatus) + ")";
    return {};
}

}  // namespace

ContentLoader::ContentLoader(HttpClient* http, SoundSystem* sounds) : http_(http), sounds_(sounds) {}

ContentLoader::~ContentLoader() { abort(); }

void ContentLoader::abort() {
    // The callbacks capture this, so they must not outlive the load. The module request is aborted
    // by its handle; the file requests end with their handles, which clear destroys.
    moduleHandle_.abort();
    fetches_.clear();
    document_.reset();
    loading_ = false;
    pending_ = 0;
}

int64_t ContentLoader::bytesLoaded() const {
    int64_t sum = moduleReceived_;
    for (const auto& f : fetches_) sum += f->received;
    return sum;
}

int64_t ContentLoader::bytesTotal() const {
    // The expected size may be unknown (0) or lower than what has arrived, so the larger of the
    // two counts: 500 bytes received with 0 expected adds 500. The total is therefore never below
    // bytesLoaded, though it can grow as files report their sizes.
    int64_t sum = std::max(moduleExpected_, moduleReceived_);
    for (const auto& f : fetches_) sum += std::max(f->expected, f->received);
    return sum;
}

void ContentLoader::load(std::string url, std::string rootUrl, Done done, Progress progress) {
    // Comes first so that no callback of an earlier load can write into the fields set below.
    abort();
    url_ = std::move(url);
    rootUrl_ = rootUrl.empty() ? ContentPath::directoryOf(url_) : std::move(rootUrl);
    done_ = std::move(done);
    progress_ = std::move(progress);
    moduleReceived_ = moduleExpected_ = 0;
    loading_ = true;
    HttpClient& http = http_ ? *http_ : HttpClient::main();
    HttpRequestOptions request;
    request.url = url_;
    request.maxBodyBytes = MAX_MODULE_BYTES;
    request.fileRoot = fileRootOf(rootUrl_);
    HttpCallbacks callbacks;
    callbacks.onDone = [this](HttpResult r) { onModuleDone(std::move(r)); };
    callbacks.onProgress = [this](int64_t received, int64_t expected) {
        moduleReceived_ = received;
        moduleExpected_ = expected;
        reportProgress();
    };
    moduleHandle_ = http.start(request, std::move(callbacks));
}

void ContentLoader::reportProgress() {
    if (progress_) progress_(bytesLoaded(), bytesTotal());
}

void ContentLoader::fail(const std::string& reason) {
    Result r;
    r.url = url_;
    r.error = ContentPath::fileNameOf(url_) + ": " + reason;
    logError("ContentLoader: content module ", url_, " cannot be used: ", reason,
             "; check that the file exists under the content folder and is a complete module");
    complete(std::move(r));
}

void ContentLoader::complete(Result result) {
    loading_ = false;
    fetches_.clear();
    document_.reset();
    // The caller may destroy this loader from inside done: nothing here is touched afterwards.
    Done done = std::move(done_);
    // A moved-from std::function has no defined content, so done_ is emptied explicitly. The
    // callback then runs from the local copy, which stays alive even if the loader does not.
    done_ = nullptr;
    progress_ = nullptr;
    if (done) done(result);
}

void ContentLoader::onModuleDone(HttpResult result) {
    // Bytes followed by a failure mean the transfer broke off, which is reported as truncated with
    // the counts. A failure before any byte falls through to reasonOf and reads as missing or
    // unreadable.
    if (!result.ok && moduleReceived_ > 0) {
        return fail("truncated: the transfer broke off after " + std::to_string(moduleReceived_) +
                    (moduleExpected_ > 0 ? " of " + std::to_string(moduleExpected_) : std::string()) + " bytes (" +
                    result.error + ")");
    }
    if (std::string reason = reasonOf(result); !reason.empty()) return fail(reason);
    moduleReceived_ = int64_t(result.body.size());
    // A transfer may end normally and still be short: 1500 bytes against 2048 announced is refused
    // here, before the parser sees it. An unknown size of 0 passes.
    if (moduleExpected_ > moduleReceived_) {
        return fail("truncated: " + std::to_string(moduleReceived_) + " of " + std::to_string(moduleExpected_) +
                    " bytes arrived");
    }
    moduleExpected_ = moduleReceived_;
    ContentParser::Document doc = ContentParser::readDocument(result.body);
    if (!doc.ok()) return fail(doc.error);
    document_ = doc.doc;

    const std::string folder = ContentPath::directoryOf(url_);
    HttpClient& http = http_ ? *http_ : HttpClient::main();
    // All entries are created before the first request starts, so the indices captured by the
    // callbacks stay valid and the list no longer grows while files arrive.
    for (const std::string& src : ContentParser::sources(*document_)) {
        auto fetch = std::make_unique<Fetch>();
        fetch->src = src;
        auto resolved = ContentPath::resolve(folder, src, rootUrl_);
        if (!resolved) {
            logWarn("ContentLoader: module ", url_, " names the file \"", src,
                    "\", which is not a relative path inside the content folder; it is not read");
            // Done but not ok: the second loop starts no request for it, and finish answers the
            // parser as it does for a file that failed.
            fetch->done = true;
            fetches_.push_back(std::move(fetch));
            continue;
        }
        fetch->url = *resolved;
        fetches_.push_back(std::move(fetch));
    }
    reportProgress();
    for (size_t i = 0; i < fetches_.size(); ++i) {
        Fetch& f = *fetches_[i];
        if (f.done) continue;
        ++pending_;
        HttpRequestOptions request;
        request.url = f.url;
        request.maxBodyBytes = MAX_FILE_BYTES;
        request.fileRoot = fileRootOf(rootUrl_);
        HttpCallbacks callbacks;
        callbacks.onDone = [this, i](HttpResult r) { onResourceDone(i, std::move(r)); };
        callbacks.onProgress = [this, i](int64_t received, int64_t expected) {
            fetches_[i]->received = received;
            fetches_[i]->expected = expected;
            reportProgress();
        };
        f.handle = http.start(request, std::move(callbacks));
    }
    // With no files, or only rejected ones, no onResourceDone will come, so the build has to start
    // here.
    if (pending_ == 0) finish();
}

void ContentLoader::onResourceDone(size_t index, HttpResult result) {
    Fetch& f = *fetches_[index];
    f.done = true;
    if (std::string reason = reasonOf(result); !reason.empty()) {
        logWarn("ContentLoader: file \"", f.src, "\" of module ", url_, " is ", reason,
                "; what uses it stays empty or silent");
    } else {
        f.ok = true;
        // Both counters take the real body size, so a finished file counts as complete even if its
        // announced size was unknown or different.
        f.received = f.expected = int64_t(result.body.size());
        f.bytes = std::move(result.body);
    }
    reportProgress();
    if (--pending_ == 0) finish();
}

void ContentLoader::finish() {
    std::map<std::string, const Fetch*> bySrc;
    // Borrowed pointers into fetches_, used only while build runs below. complete clears fetches_,
    // so neither this map nor the resource function may be kept longer.
    for (const auto& f : fetches_) bySrc[f->src] = f.get();
    ContentParser::Options options;
    options.label = ContentPath::fileNameOf(url_);
    options.url = url_;
    options.sounds = sounds_;
    options.resource = [&bySrc](const std::string& src) -> std::optional<std::string> {
        auto it = bySrc.find(src);
        if (it == bySrc.end() || !it->second->ok) return std::nullopt;
        return it->second->bytes;
    };
    ContentLibraryPtr library = ContentParser::build(*document_, options);
    // The budget is measured on the finished library. When it is exceeded the whole module is
    // refused and the library is dropped on return.
    if (std::string reason = overBudget(*library); !reason.empty()) return fail(reason);
    Result r;
    r.ok = true;
    r.url = url_;
    r.library = std::move(library);
    complete(std::move(r));
}

ContentLoader::Result ContentLoader::loadFile(const std::string& path, const std::string& rootDir, SoundSystem* sounds) {
    Result r;
    const std::string url = ContentPath::toUrl(path);
    r.url = url;
    const std::string label = ContentPath::fileNameOf(url);
    auto text = readWholeFile(path, MAX_MODULE_BYTES);
    if (!text) {
        r.error = label + ": missing or unreadable (" + path + ")";
        logError("ContentLoader: content module ", path, " cannot be read; check the path");
        return r;
    }
    ContentParser::Document doc = ContentParser::readDocument(*text);
    if (!doc.ok()) {
        r.error = label + ": " + doc.error;
        logError("ContentLoader: content module ", path, " cannot be used: ", doc.error);
        return r;
    }
    const std::string rootUrl = rootDir.empty() ? ContentPath::directoryOf(url) : ContentPath::toUrl(rootDir + "/");
    const std::string folder = ContentPath::directoryOf(url);
    ContentParser::Options options;
    options.label = label;
    options.url = url;
    options.sounds = sounds;
    // Called by the parser for each reference, so a picture named by two bitmaps is read twice
    // here, whereas the asynchronous path fetches it once.
    options.resource = [&](const std::string& src) -> std::optional<std::string> {
        auto resolved = ContentPath::resolve(folder, src, rootUrl);
        if (!resolved) {
            logWarn("ContentLoader: module ", path, " names the file \"", src,
                    "\", which is not a relative path inside the content folder; it is not read");
            return std::nullopt;
        }
        auto local = ContentPath::localPath(*resolved);
        return local ? readWholeFile(*local, MAX_FILE_BYTES) : std::nullopt;
    };
    r.library = ContentParser::build(*doc.doc, options);
    if (std::string reason = overBudget(*r.library); !reason.empty()) {
        // Cleared so that a failed Result never carries a library.
        r.library = nullptr;
        r.error = label + ": " + reason;
        logError("ContentLoader: content module ", path, " cannot be used: ", reason);
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace qor
