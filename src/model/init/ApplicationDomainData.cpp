/*
 * Wraps a library set that does not exist until the first module arrives, so each lookup covers
 * the null case; the two create methods do so through getDefinition().
 */
#include "model/init/ApplicationDomainData.h"

#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

void ApplicationDomainData::addAppDomain(qor::ContentLibraryPtr domain) {
    if (!domain) return;
    if (!domains_) domains_ = std::make_shared<qor::ContentLibrarySet>();
    domains_->add(std::move(domain));
}

qor::ContentDefinition ApplicationDomainData::getDefinition(std::string_view className) const {
    if (!domains_) {
        // The empty definition keeps the requested name, and the create methods can use it without
        // a check of their own.
        qor::logWarn("ApplicationDomainData: class ", className,
                     " asked for before any content module has loaded; an empty definition is given");
        return qor::ContentDefinition(std::string(className), nullptr, {});
    }
    return domains_->getDefinition(className);
}

bool ApplicationDomainData::hasDefinition(std::string_view className) const {
    // Before the first addition the answer is false, with no log line.
    return domains_ && domains_->hasDefinition(className);
}

std::shared_ptr<qor::DisplayObject> ApplicationDomainData::createInstance(std::string_view className) const {
    return getDefinition(className).createInstance();
}

qor::Sound ApplicationDomainData::createSound(std::string_view className) const {
    return getDefinition(className).createSound();
}
