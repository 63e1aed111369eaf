// FacebookCommand: the command of the social network's friend invite; nothing calls it. Main
// thread only.
#pragma once

class FacebookCommand {};
