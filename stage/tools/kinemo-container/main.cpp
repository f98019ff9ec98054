// kinemo-container [--snapshot FOLDER]
// Embeds the Kinemo control this build made (or, without one, the registered one). With
// --snapshot it writes container.png, about.png and properties.png into FOLDER and quits.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "ContainerWindow.h"

namespace {

void SaveSnapshots(kinemo::container::CContainerWindow& window, const QString& folder) {
    QDir().mkpath(folder);
    window.grab().save(folder + QStringLiteral("/container.png"));
    if (QWidget* frame = window.PropertyFrame()) {
        frame->adjustSize();
        frame->grab().save(folder + QStringLiteral("/properties.png"));
    }
    // The about box is modal: grab it once it shows, then close it.
    QTimer::singleShot(50, &window, [folder] {
        if (QWidget* about = QApplication::activeModalWidget()) {
            about->grab().save(folder + QStringLiteral("/about.png"));
            about->close();
        }
    });
    window.ShowAboutBox();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // By ProgID; the module is the build's own (its program folder), or the registered one when
    // the build has none.
    kinemo::GUID clsid = kinemo::CLSID_Kinemo;
    kinemo::ClassIdFromProgId(kinemo::ProgID_Kinemo, &clsid);
    std::string error;
    kinemo::LoadedServer server;
    if (kinemo::LoadKinemoServer(clsid, KINEMO_BUILD_FOLDER, &server, &error) != kinemo::S_OK) {
        QMessageBox::critical(nullptr, QStringLiteral("Kinemo Test Container"),
                              QString::fromStdString(error));
        return 1;
    }
    kinemo::container::CContainerWindow window(server);
    window.show();
    const QStringList args = app.arguments();
    const qsizetype snapshot = args.indexOf(QStringLiteral("--snapshot"));
    if (snapshot >= 0 && snapshot + 1 < args.size()) {
        SaveSnapshots(window, args[snapshot + 1]);
        return 0;
    }
    return app.exec();
}
