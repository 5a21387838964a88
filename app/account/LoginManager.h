#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class MQuickView;

// The account client ("login_manager"). It keeps the session on the main
// view (token, permission, signed-in flag), where the pages read it.
class LoginManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loginSuccess READ loginSuccess WRITE setLoginSuccess NOTIFY loginSuccessChanged)
    Q_PROPERTY(bool regisSuccess READ regisSuccess WRITE setRegisSuccess NOTIFY regisSuccessChanged)
public:
    explicit LoginManager(MQuickView* view, QObject* parent = nullptr);

    bool loginSuccess() const { return m_loginSuccess; }
    Q_INVOKABLE void setLoginSuccess(bool success);
    bool regisSuccess() const { return m_regisSuccess; }
    Q_INVOKABLE void setRegisSuccess(bool success);

    // Signs in and waits for the server's answer, which it returns as a map
    // ({"error": "network_error", ...} when the server was not reached). On
    // success the session goes onto the main view and logStateChanged
    // follows with the account's permission.
    Q_INVOKABLE QVariantMap loginUser(const QString& username, const QString& password);
    // Signs user in again with the password the keyring keeps for them; with
    // none kept, nothing happens.
    void signInSaved(const QString& username);

    // The account server; the real one unless a test pointed it elsewhere
    // (empty restores it).
    static void setServerForTests(const QString& baseUrl);
    // The map of the server's sign-in answer; empty when it is no JSON.
    static QVariantMap readReply(const QByteArray& body);

    // Stops asking whether the WeChat QR code was scanned; nothing asks
    // before a QR-code sign-in has started.
    Q_INVOKABLE void stopScanPolling() { }

signals:
    void loginSuccessChanged();
    void regisSuccessChanged();
    void weixinLoginSuccess();
    void bindSuccessful();
    // A sign-in (in) or sign-out with the account's permission level.
    void logStateChanged(int permission, bool in);

private:
    void startSession(const QVariantMap& data);

    const QPointer<MQuickView> m_view;
    bool m_loginSuccess = false;
    bool m_regisSuccess = false;
};
