#pragma once

#include "FakeKeyring.h"
#include "LocalHttpServer.h"
#include "TestAppEnvironment.h"

#include "account/AccountTiming.h"
#include "account/LoginManager.h"
#include "shell/ConfigEngine.h"
#include "shell/MQuickView.h"

#include <QJsonObject>

#include <memory>

// The account client's world for one test: a clean config.json, a main
// view holding the session, a stand-in keyring and a local account server.
// A test class derives from it beside QObject and opens it in init():
//
//     class TestX : public QObject, private AccountSession { ...
//     void init() { openSession({5000, 4000}); }
//     void cleanup() { closeSession(); }
class AccountSession
{
protected:
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<ConfigEngine> config;
    std::unique_ptr<MQuickView> view;
    std::unique_ptr<FakeKeyring> keyring;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<LoginManager> login;

    void openSession(const AccountTiming& timing);
    void closeSession();

    // A fresh manager over these saved settings.
    void startWith(const QJsonObject& stored);
    // A saved setting as config.json holds it now.
    QString stored(const QString& key) const;
};
