// Background: the full-stage background screen under the registration and home screens; its art
// is "_Background" and it adds nothing else. Main thread only.
#pragma once
#include "view/BaseScreen.h"

class Background : public BaseScreen {
public:
    static constexpr const char* ART_CLASS = "_Background";

    Background();

    const char* kindName() const override { return "Background"; }
};
