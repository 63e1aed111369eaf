/*
 * Runs the start-up loading in two stages. The first fetches init.xml, checks it, puts it in the
 * model store and loads the loading-screen module it names. The second, loadSwfContent, reads the
 * module list from the stored document, so it has to follow the first; it loads the modules side
 * by side, reports a percentage and announces readiness once all have arrived. Libraries are
 * handed to the store's application domain data as they come in. Failures go through
 * reportFailure, and a failed module keeps readiness from being announced.
 */
#include "control/init/InitCommand.h"

#include <charconv>
#include <cmath>
#include <random>

#include <pugixml.hpp>

#include "model/MainData.h"
#include "model/init/ApplicationDomainData.h"
#include "model/init/LoadingData.h"
#include "platform/content/ContentBudget.h"
#include "platform/content/ContentPath.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"
#include "platform/net/HttpClient.h"

namespace {

// Used when the store has no path. It ends in a slash because the file name is appended directly.
const char* kDefaultPath = "assets/";

// Reads the leading number and ignores what follows, so " 12kb" gives 12. Empty text, a leading
// plus sign, a value too large for a double, and "inf" or "nan" give 0, so callers can calculate
// with the result unchecked.
double numberOf(const std::string& text) {
    double v = 0;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && *begin == ' ') ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) return 0;
    return v;
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Without a stored document this is a null node, which pugixml lets callers query: attributes read
// as empty. The node does not own the tree, so it is valid only while the store keeps the
// document.
pugi::xml_node initRoot() {
    auto doc = MainData::getInstance().init();
    return doc ? doc->document_element() : pugi::xml_node();
}

}  // namespace

InitCommand::InitCommand(qor::HttpClient* http, qor::SoundSystem* sounds) : http_(http), sounds_(sounds) {}

InitCommand::~InitCommand() = default;

// phomSize counts as already loaded. With phomSize 100, totalByte 300 and byteLoaded 150 the total
// is 400, and the shares 25 and 37.5 round to 25 + 38 = 63. The shares are rounded separately,
// before they are added.
int InitCommand::loadingPercentFor(double phomSize, double totalByte, double byteLoaded) {
    const double total = phomSize + totalByte;
    // Written as a negation so that NaN is caught along with zero and negative totals.
    if (!(total > 0)) return 0;
    return roundHalfUp(phomSize / total * 100) + roundHalfUp(byteLoaded / total * 100);
}

std::string InitCommand::randomQueryValue() {
    static std::mt19937_64 engine{std::random_device{}()};
    std::uniform_real_distribution<double> dist(0.0, 1000000.0);
    double v = dist(engine);
    // Rounding can make the distribution return its upper bound, which is outside the wanted
    // range.
    if (v >= 1000000.0) v = 0;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string out(buf, ec == std::errc() ? end : buf);
    // to_chars writes a whole number without a point, so 42 becomes "42" and then "42.0".
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

// Reports and returns; it does not stop loads that are already running.
void InitCommand::reportFailure(const std::string& what) {
    qor::logError("InitCommand: start-up cannot go on: ", what,
                  "; check the content path (--gamepath) and the files under it");
    MainData::getInstance().loadingData()->reportLoadFailure(what);
}

// Also sets contentRootUrl_, the folder that module paths are resolved against and confined to. It
// has to run before that member is used.
std::string InitCommand::documentFileUrl() {
    const std::string path = MainData::getInstance().path().value_or(kDefaultPath);
    // The document lies at path + "init.xml"; its folder is the content folder.
    const std::string fileUrl = qor::ContentPath::toUrl(path + "init.xml");
    contentRootUrl_ = qor::ContentPath::directoryOf(fileUrl);
    return fileUrl;
}

void InitCommand::loadInit() {
    // This call sets contentRootUrl_, which the request needs below as its file root. The random
    // number makes the URL differ between runs, so a cache that goes by the whole URL holds no
    // match.
    documentUrl_ = documentFileUrl() + "?no=" + randomQueryValue();
    qor::HttpClient& http = http_ ? *http_ : qor::HttpClient::main();
    qor::HttpRequestOptions request;
    request.url = documentUrl_;
    request.maxBodyBytes = MAX_DOCUMENT_BYTES;
    // The launch content folder is the one place files are read from.
    request.fileRoot = contentRootUrl_;
    qor::HttpCallbacks callbacks;
    // The handle is a member: its callback never runs once this command is gone.
    callbacks.onDone = [this](qor::HttpResult r) { onInitDocument(std::move(r)); };
    documentRequest_ = http.start(request, std::move(callbacks));
}

void InitCommand::onInitDocument(qor::HttpResult result) {
    if (!result.ok) return reportFailure("init.xml: missing or unreadable (" + result.error + ")");
    // Checked apart from result.ok, so that the body of an HTTP error page is not parsed as the
    // document.
    if (result.httpStatus >= 400) {
        return reportFailure("init.xml: missing (HTTP status " + std::to_string(result.httpStatus) + ")");
    }
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer works on its own copy of the bytes, so the document can outlive result.
    pugi::xml_parse_result parsed = doc->load_buffer(result.body.data(), result.body.size());
    if (!parsed) {
        return reportFailure(std::string("init.xml: not XML (") + parsed.description() + " at byte " +
                             std::to_string(parsed.offset) + ")");
    }
    if (std::string_view(doc->document_element().name()) != "data") {
        return reportFailure("init.xml: not a start-up document (the root element is not <data>)");
    }
    // Stored before the module path is checked, so the document stays available even if that check
    // fails.
    MainData::getInstance().setInit(doc);

    const std::string src = qor::Xml::child(doc->document_element(), "swfLoading").attribute("src").value();
    auto url = qor::ContentPath::resolve(contentRootUrl_, src, contentRootUrl_);
    if (!url) {
        return reportFailure("init.xml: swfLoading src \"" + src +
                             "\" is not a relative path to a module inside the content folder");
    }
    // Kept in a member because the load finishes after this method has returned.
    loadingModuleLoader_ = std::make_unique<qor::ContentLoader>(http_, sounds_);
    loadingModuleLoader_->load(*url, contentRootUrl_,
                               [this](const qor::ContentLoader::Result& r) { onLoadingModule(r); });
}

void InitCommand::onLoadingModule(const qor::ContentLoader::Result& result) {
    if (!result.ok) return reportFailure(result.error);
    MainData& store = MainData::getInstance();
    // The library is added before the flag is set, so code that reacts to the flag finds it in
    // place.
    store.aplicationDomainData()->addAppDomain(result.library);
    store.loadingData()->setIsLoadLoadingComplete(true);
}

void InitCommand::loadSwfContent() {
    if (swfContentStarted_) {
        qor::logWarn("InitCommand: loadSwfContent was called again; the content modules load once per run");
        return;
    }
    swfContentStarted_ = true;
    // Needed when the root has not been set by loadInit; the returned URL is not used.
    if (contentRootUrl_.empty()) documentFileUrl();
    pugi::xml_node swfList = qor::Xml::child(initRoot(), "swfList");
    totalByte_ = numberOf(swfList.attribute("size").value());
    loaderList_.clear();
    const auto files = qor::Xml::children(swfList, "swfFile");
    expectedSwfCount_ = static_cast<int>(files.size());
    finished_.assign(files.size(), false);
    if (files.empty()) {
        // Nothing to wait for: readiness is announced on the next turn, as a completion would be.
        std::weak_ptr<InitCommand*> weak = self_;
        // The task may run after the command is gone, so it holds a weak pointer and then does
        // nothing.
        qor::EventLoop::main().post([weak] {
            if (auto self = weak.lock()) (*self)->announceAllLoaded();
        });
        return;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        loaderList_.push_back(std::make_unique<qor::ContentLoader>(http_, sounds_));
    }
    // Every load starts at once; all are recorded before any can report.
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string src = files[i].attribute("src").value();
        auto url = qor::ContentPath::resolve(contentRootUrl_, src, contentRootUrl_);
        if (!url) {
            reportFailure("init.xml: swfFile src \"" + src +
                          "\" is not a relative path to a module inside the content folder");
            // The refused file still counts in expectedSwfCount_, so the finished count cannot
            // reach it and readiness is not announced. The other files go on loading.
            continue;
        }
        loaderList_[i]->load(
            *url, contentRootUrl_, [this, i](const qor::ContentLoader::Result& r) { swfLoadComplete(i, r); },
            [this](int64_t, int64_t) { swfLoadProgress(); });
    }
}

// Adds up the loaders' totals afresh on each report instead of adding differences, so a repeated
// report counts nothing twice.
void InitCommand::swfLoadProgress() {
    double sum = 0;
    for (const auto& loader : loaderList_) sum += static_cast<double>(loader->bytesLoaded());
    byteLoaded_ = sum;
    const double phomSize = numberOf(qor::Xml::childText(initRoot(), "phomSize", "0"));
    MainData::getInstance().loadingData()->setLoadingPercent(loadingPercentFor(phomSize, totalByte_, byteLoaded_));
}

void InitCommand::swfLoadComplete(size_t index, const qor::ContentLoader::Result& result) {
    // A second report for the same module would otherwise raise the count and announce readiness
    // too early.
    if (index >= finished_.size() || finished_[index]) return;
    finished_[index] = true;
    // A failed module is marked finished but not counted: with five files and one failure the
    // count stops at 4 and never meets 5.
    if (!result.ok) return reportFailure(result.error);
    MainData& store = MainData::getInstance();
    store.aplicationDomainData()->addAppDomain(result.library);
    ++countLoadSwfFinish_;
    if (countLoadSwfFinish_ == expectedSwfCount_) announceAllLoaded();
}

void InitCommand::announceAllLoaded() {
    if (allAnnounced_) return;
    // Set before the budget check, so an overrun is final as well: it is reported once and the
    // method returns without raising the event.
    allAnnounced_ = true;
    MainData& store = MainData::getInstance();
    // Each module fits its object budget alone; art nested across modules is counted here.
    if (auto domains = store.aplicationDomainData()->domains()) {
        if (auto overrun = qor::ContentBudget::firstOverrun(*domains)) {
            return reportFailure(qor::ContentPath::fileNameOf(overrun->moduleUrl) + ": " +
                                 qor::ContentBudget::describe(*overrun));
        }
    }
    // The store's setter raises "updateAppDomainData".
    store.setAplicationDomainData(store.aplicationDomainData());
}
