#pragma once

#include <QObject>
#include <QPointer>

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
    const QPointer<MQuickView> m_view;
    bool m_loginSuccess = false;
    bool m_regisSuccess = false;
};
