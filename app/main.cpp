#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/CustomMessageHandler.h"
#include "shell/QtSingleApplication.h"

#include <QDebug>
#include <QIcon>
#include <QJsonValue>

namespace {

const QString kShowFirstWindow = QStringLiteral("Show first window.");
constexpr int kSecondStartTimeoutMs = 5000;

// Only the arguments count: a program path that happens to contain the word
// must not start the program hidden.
bool startHidden(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QString::fromUtf8(argv[i]).contains(QLatin1String("-mini")))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const QString instanceName = productDisplayName();
    const bool hidden = startHidden(argc, argv);

    QtSingleApplication app(QtSingleApplication::WindowStart, instanceName, argc, argv);
    CustomMessageHandler::installMessageHandler();
    app.setWindowIcon(QIcon(QStringLiteral(":/Image/Log/com.tavix.tavixdriver.ico")));

    if (app.isRunning()) {
        app.sendMessage(kShowFirstWindow, kSecondStartTimeoutMs);
        return 0;
    }

    ConfigEngine config;
    config.setAppInfo(appInfoConstants());
    config.setContext(QStringLiteral("SurroundDoNotRemindAgain"), QJsonValue(false));

    QObject::connect(&app, &QtSingleApplication::messageReceived, &app,
                     [](const QString& message) { qInfo() << "Second start:" << message; });
    qInfo() << instanceName << AppVersion << "started" << (hidden ? "hidden" : "");
    return app.exec();
}
