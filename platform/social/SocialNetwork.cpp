#include "platform/social/SocialNetwork.h"

#include "platform/net/HttpClient.h"

namespace qor {

namespace {
std::shared_ptr<SocialNetwork>& installed() {
    static std::shared_ptr<SocialNetwork> network;
    return network;
}
}  // namespace

SocialNetwork& SocialNetwork::current() {
    if (!installed()) installed() = std::make_shared<StandinSocialNetwork>();
    return *installed();
}

void SocialNetwork::install(std::shared_ptr<SocialNetwork> network) { installed() = std::move(network); }

std::string StandinSocialNetwork::profilePictureAddress(const std::string& userId) const {
    std::string base = pictureService_;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The id comes from outside (the launch options): encoded, it stays one path segment.
    return base + "/" + HttpClient::percentEncode(userId) + "/picture";
}

}  // namespace qor
