/*
 * Builds a Dabform over the real control for a test and scripts it with ticks and mouse presses.
 * The folder is filled first, and the window is made only if that reported no problem.
 */
#include "LiveDabform.h"

#include <QTest>

namespace lexova::dabbit::testing {

namespace {
constexpr short stageSprites = 18;
}

LiveDabform::LiveDabform(const QString& builtProgramDir)
    : problem_(folder_.useBuiltProgram(builtProgramDir)) {
    // w_ and kinemo_ stay null on this path, so check problem() before using window() or script().
    if (!problem_.isEmpty()) return;
    w_ = std::make_unique<Dabform>([this](QWidget* parent, KinemoEvents* events) {
        auto site = makeLiveStageSite(parent, events);
        kinemo_ = site->widget();
        return site;
    });
    w_->load();
    if (w_->Kinemo1().GetSpriteTotal() != stageSprites)
        problem_ = QStringLiteral("the live control did not load: %1 sprites")
                       .arg(w_->Kinemo1().GetSpriteTotal());
}

ScriptedPlay LiveDabform::script() {
    return {
        [this] { w_->Kinemo1_Timer(); },
        [this](int px, int py) { QTest::mousePress(kinemo_, Qt::LeftButton, {}, QPoint(px, py)); },
        {}};
}

}  // namespace lexova::dabbit::testing
