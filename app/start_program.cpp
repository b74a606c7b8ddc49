#include "app/start_program.h"

#include "app/application_identity.h"
#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/start_environment.h"
#include "data/item_table.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int startProgram() {
    if (const std::string noDisplay = missingDisplayMessage(); !noDisplay.empty()) {
        std::fputs(noDisplay.c_str(), stderr);
        return kNoDisplayExitCode;
    }
    settleRuntimeFolder();
    // The program reads no command line: the toolkit sees only the program's
    // name, so toolkit options given to the program change nothing.
    static char programName[] = "bramblox-wiki";
    static char *arguments[] = {programName, nullptr};
    static int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    setUpApplication();
    setUpApplicationIdentity();

    initGlobals();
    std::atexit(releaseItemTable);

    MainWindow window;
    window.onWindowCreated();
    window.show();
    // A new window takes the input, with or without a window manager.
    window.activateWindow();

    QApplication::exec();
    // Reached only if the event loop ends without a close query; the cleanup
    // then runs when main returns.
    return 0;
}
