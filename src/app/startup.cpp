// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "exitstatus.h"

#include "core/catalogue.h"
#include "core/cataloguelocation.h"
#include "core/dataplaces.h"
#include "core/printable.h"
#include "core/programmessage.h"
#include "core/randomsource.h"
#include "core/settings.h"
#include "core/translations.h"
#include "core/version.h"
#include "gui/application.h"
#include "gui/errorbox.h"
#include "gui/mainwindow.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace clubdraw {

namespace {

// One Qt message caught while the display opened, kept to be passed on once the application
// exists.
struct HeldMessage {
    QtMsgType type;
    QString text;
};

// A function-local static, so the list exists the first time the handler runs.
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

// While the display opens, Qt's warnings are held back: when it fails they
// would only bury the one line that matters.
void holdWhileOpening(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Every message but a fatal one is only stored here and replayed after the application is
    // built.
    if (type != QtFatalMsg) {
        heldMessages().push_back({type, text});
        return;
    }
    // main installs translations only in settle(), after the application exists, so the fatal path
    // installs them itself to say its message translated.
    installTranslations();
    writeProgramMessage(
        QCoreApplication::translate("StartUp", "the window needs a graphical session, and none "
                                               "could be opened; the commands work without one "
                                               "(%1 --help)")
            .arg(QLatin1String(programName)));
    // std::_Exit ends the process at once, without destructors or atexit handlers, so Qt's own
    // abort after a fatal message never runs and the status is failure.
    std::_Exit(exitStatus::failure);
}

} // namespace

std::unique_ptr<Application> openWindowApplication(int& argc, char** argv) {
    heldMessages().clear();
    // The previous handler is put back right after construction, so messages after opening go
    // where they went before.
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileOpening);
    auto app = std::make_unique<Application>(argc, argv);
    qInstallMessageHandler(previous);
    // std::exchange empties the list before the replay walks the taken copy, so a message logged
    // during replay is not added to the list being walked.
    for (const HeldMessage& message : std::exchange(heldMessages(), {}))
        qt_message_output(message.type, QMessageLogContext(), message.text);
    return app;
}

// Problems of the data places come first, then of the settings, each only when it is not empty.
QStringList keptFileProblems() {
    QStringList problems;
    for (const QString& problem :
         {DataPlaces::ofThisRun().problem(), Settings::ofThisRun().problem()})
        if (!problem.isEmpty())
            problems << problem;
    return problems;
}

std::unique_ptr<MainWindow> startUp(const QString& programFolder, const QString& givenCatalogue,
                                    const QStringList& problems) {
    // These boxes come before the catalogue is even sought, so they are the first windows the user
    // sees.
    for (const QString& problem : problems)
        ErrorBox::warn(problem);
    try {
        auto random = std::make_unique<ClockRandomSource>();
        const QString path = findRegularCatalogueFile(programFolder, givenCatalogue).path;
        Catalogue catalogue = loadCatalogue(path);
        // It loads, but every draw would silently find nothing.
        if (catalogue.clubs.empty())
            ErrorBox::warn(QCoreApplication::translate(
                               "StartUp", "The catalogue %1 holds no clubs, so no draw can find "
                                          "one. Add clubs to it, or check it with: %2 check")
                               .arg(shownPath(path), QLatin1String(programName)));
        // The catalogue and the random source move into the window, which owns them from here on.
        return std::make_unique<MainWindow>(std::move(catalogue), std::move(random));
    } catch (const RunError& error) {
        // Any RunError from finding or loading the catalogue ends in one report box and a null
        // window, which main turns into the failure status.
        ErrorBox::report(error);
        return nullptr;
    }
}

} // namespace clubdraw
