#pragma once
// The screens the big-screen games are played on: a game window maximised there, and the stage
// as it is drawn in it (scaled whole, its shape kept).

#include <QSize>

namespace lexova::programtest {

struct ScreenCase {
    QSize client;  // the window's client area, as maximised on such a screen
    QSize stage;   // the stage as it is drawn there
};

inline const ScreenCase kBigScreens[] = {{{1920, 1080}, {1440, 1080}}, {{1024, 768}, {1024, 768}}};

}  // namespace lexova::programtest
