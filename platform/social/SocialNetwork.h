// SocialNetwork: what the client asks of the social network: the sign-in parameters the host
// hands over at launch (code, access token, expiry, user id, e-mail) and the address of a user's
// profile picture. The desktop has no social network of its own: the stand-in below answers from
// the launch options and a configurable picture service. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

namespace qor {

struct SocialSignInParameters {
    std::optional<std::string> code;
    std::optional<std::string> accessToken;
    std::optional<std::string> expireTime;
    std::optional<std::string> udid;
    std::optional<std::string> email;
};

class SocialNetwork {
  public:
    static constexpr const char* DEFAULT_PICTURE_SERVICE = "http://127.0.0.1:47800/graph";

    virtual ~SocialNetwork() = default;
    virtual SocialSignInParameters signInParameters() const = 0;
    // The address of the user's profile picture.
    virtual std::string profilePictureAddress(const std::string& userId) const = 0;

    // The network the client uses (a stand-in without parameters until one is installed).
    static SocialNetwork& current();
    // Installs the network; null restores the default stand-in.
    static void install(std::shared_ptr<SocialNetwork> network);
};

// The desktop stand-in: parameters as given on the command line; pictures at BASE/<id>/picture.
class StandinSocialNetwork : public SocialNetwork {
  public:
    explicit StandinSocialNetwork(SocialSignInParameters parameters = {},
                                  std::string pictureService = DEFAULT_PICTURE_SERVICE)
        : parameters_(std::move(parameters)), pictureService_(std::move(pictureService)) {}

    SocialSignInParameters signInParameters() const override { return parameters_; }
    std::string profilePictureAddress(const std::string& userId) const override;
    const std::string& pictureService() const { return pictureService_; }

  private:
    SocialSignInParameters parameters_;
    std::string pictureService_;
};

}  // namespace qor
