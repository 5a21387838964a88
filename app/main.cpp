#include "shell/BuildConstants.h"
#include "shell/CustomMessageHandler.h"
#include "shell/HeapAtRest.h"
#include "shell/QtSingleApplication.h"
#include "shell/SmallIcon.h"
#include "shell/SoftwareDrawing.h"
#include "shell/StartUp.h"
#include "shell/ViewHandler.h"

int main(int argc, char** argv)
{
    HeapAtRest::limitThreadHeaps();
    const QString instanceName = productDisplayName();
    const bool hidden = StartUp::startHidden(argc, argv);
    SoftwareDrawing::choose(argc, argv);

    QtSingleApplication app(QtSingleApplication::WindowStart, instanceName, argc, argv);
    CustomMessageHandler::installMessageHandler();
    // QIcon reads resources by ":/", not by the "qrc:" URL form.
    app.setWindowIcon(SmallIcon::fromFile(QStringLiteral(":/Image/Log/com.tavix.tavixdriver.ico")));

    if (app.isRunning()) {
        app.sendMessage(StartUp::ShowFirstWindowMessage, StartUp::SecondStartTimeoutMs);
        return 0;
    }

    std::unique_ptr<ViewHandler> view = StartUp::openMainWindow(app, hidden);
    const int result = app.exec();
    // The view and its managers go before the application object.
    view.reset();
    return result;
}
