// Signing in and out with one or two keyboards listed that a sign-in sets
// up: an internet-bar keyboard restores its administrator's settings and
// enters the administrator's mode, others switch to the account's
// configuration.

#include "Bench.h"
#include "BenchWindow.h"
#include "FakeKeyring.h"
#include "Scenes.h"

#include "account/LoginManager.h"
#include "devices/DeviceInfo.h"
#include "protocol/CommandId.h"
#include "shell/ViewHandler.h"

#include <memory>
#include <vector>

namespace {

constexpr int SignTimeoutMs = 20000;
const QString User = QStringLiteral("bench");
const QString Password = QStringLiteral("secret");
const char* const Counted[] = {"", "one", "two"};

// The account server's answers, and a keyring that keeps the password.
class Account
{
public:
    explicit Account(BenchWindow& window)
        : m_window(window)
    {
        using Response = LocalHttpServer::Response;
        window.server().on(QStringLiteral("/authLogin/login"),
                           Response::json(200, R"({"code": 0, "data": {"roleIds": [2], "token": "t"}})"));
        window.server().on(QStringLiteral("/authLogin/logout"), Response::json(200, R"({"code": 0})"));
        LoginManager::setServerForTests(window.server().baseUrl());
    }
    ~Account() { LoginManager::setServerForTests({}); }

    // What the sign-in and sign-out buttons call.
    void sign(bool in) const
    {
        LoginManager* login = m_window.view()->loginManager();
        if (in)
            login->loginUser(User, Password);
        else
            login->logOutSign();
    }

private:
    BenchWindow& m_window;
    FakeKeyring m_keyring;
};

// What a sign-in does to a kind of keyboard, and how the device shows it is
// done: marked() notes what the devices hold before, done() tells when each
// shows the sign-in (in) or sign-out since.
struct Scheme
{
    const char* keyboards;
    // The model the keyboards are listed as.
    QString listedAs;
    bool signOutMeasured;
    std::vector<int> (*marked)(const SimFirmware& firmware, bool in);
    bool (*done)(const SimFirmware& firmware, bool in, const std::vector<int>& before);
    // A sign-in restores the keyboard's settings, with a pause after.
    bool restores;
};

// The keyboard entered or left the administrator's mode again.
std::vector<int> adminCommands(const SimFirmware& firmware, bool in)
{
    return {firmware.commands().count(in ? CommandId::EnterAdminMode : CommandId::ExitAdminMode)};
}

bool adminModeChanged(const SimFirmware& firmware, bool in, const std::vector<int>& before)
{
    return adminCommands(firmware, in).front() > before.front();
}

// The keyboard is in the account's configuration, or back in the first.
constexpr int SignedInConfiguration = 1;
constexpr int SignedOutConfiguration = 0;

std::vector<int> nothing(const SimFirmware&, bool)
{
    return {};
}

bool switched(const SimFirmware& firmware, bool in, const std::vector<int>&)
{
    const QByteArray selection = firmware.memory(SimFirmware::KeyboardProfileSelection, 4);
    return selection.size() > 1 && selection.at(1) == (in ? SignedInConfiguration : SignedOutConfiguration);
}

// No keyboard of this edition's catalogue switches at a sign-in (those that
// do are listed by the internet-bar edition only): catalogue keyboards are
// listed under the name of an internet-bar model, as the device list's own
// tests list theirs. Whatever the name, the work is the keyboard class's.
const Scheme InternetBar {"internet-bar keyboard", QStringLiteral("Ludex K1"), false,
                          &adminCommands,          &adminModeChanged,          true};
const Scheme Switching {"switching keyboard", QStringLiteral("Ludex G2"), true, &nothing, &switched, false};

class SignInScene
{
public:
    explicit SignInScene(const Scheme& scheme)
        : m_scheme(scheme)
        // Two of one model would list as one.
        , m_window({{QStringLiteral("Korrin K104"), QStringLiteral("wired")},
                    {QStringLiteral("Korrin K61"), QStringLiteral("wired"), BenchWindow::Kind::Plain, true}})
        , m_account(m_window)
    {
    }

    bool run(Bench& bench)
    {
        StallProbe& probe = bench.probe();
        const auto seed = [this] {
            for (const int device : {0, 1})
                m_window.sim(device).firmware.seedKeyboardProfiles(SignedOutConfiguration, {});
        };
        if (!m_window.start(seed))
            return false;
        bench.countGuiExchanges(m_window);
        for (const int count : {1, 2}) {
            m_window.plug(count - 1);
            if (!m_window.listed(probe) || !relabel(count - 1))
                return false;
            bench.measure(action(count, true, probe));
            if (m_scheme.signOutMeasured)
                bench.measure(action(count, false, probe));
        }
        if (m_scheme.restores)
            bench.measure(unplugDuringRestore(probe));
        return true;
    }

private:
    bool relabel(int device)
    {
        DeviceInfo* record = m_window.record(device);
        if (!record)
            return false;
        DeviceDataInfo row = record->getDeviceDataInfo();
        row.deviceName = m_scheme.listedAs;
        record->setDeviceDataInfo(row);
        return true;
    }

    using Marks = std::vector<std::vector<int>>;

    Marks marks(int count, bool in) const
    {
        Marks before;
        for (int device = 0; device < count; ++device)
            before.push_back(m_scheme.marked(m_window.sim(device).firmware, in));
        return before;
    }

    bool done(int count, bool in, const Marks& before) const
    {
        for (int device = 0; device < count; ++device) {
            if (!m_scheme.done(m_window.sim(device).firmware, in, before.at(size_t(device))))
                return false;
        }
        return true;
    }

    // Signs in or out, unmeasured, until the keyboards show it.
    bool sign(int count, bool in, StallProbe& probe)
    {
        const Marks before = marks(count, in);
        m_account.sign(in);
        return probe.until([&] { return done(count, in, before); }, SignTimeoutMs) && m_window.quiet(probe);
    }

    Action action(int count, bool in, StallProbe& probe)
    {
        auto before = std::make_shared<Marks>();
        Action action;
        action.name = QStringLiteral("sign-%1 %2 %3%4")
                          .arg(in ? QStringLiteral("in") : QStringLiteral("out"), QLatin1String(Counted[count]),
                               QLatin1String(m_scheme.keyboards), count > 1 ? QStringLiteral("s") : QString());
        // A sign-out needs a sign-in first, and a sign-in a sign-out after.
        action.prepare = [this, count, in, before, &probe] {
            if (!m_window.quiet(probe) || (!in && !sign(count, true, probe)))
                return false;
            *before = marks(count, in);
            return true;
        };
        action.act = [this, in] { m_account.sign(in); };
        action.shown = [this, count, in, before] { return done(count, in, *before); };
        action.explain = [this, count, in, before] {
            QStringList devices;
            for (int device = 0; device < count; ++device) {
                const DeviceInfo* record = m_window.record(device);
                const bool shown = m_scheme.done(m_window.sim(device).firmware, in, before->at(size_t(device)));
                devices.append(QStringLiteral("%1 listed as %2 %3")
                                   .arg(m_scheme.keyboards)
                                   .arg(record ? record->getDeviceDataInfo().deviceName : QStringLiteral("nothing"),
                                        shown ? QStringLiteral("done") : QStringLiteral("not done")));
            }
            return QStringLiteral("(%1)").arg(devices.join(QStringLiteral(", ")));
        };
        action.after = [this, count, in, &probe] { return !in || sign(count, false, probe); };
        return action;
    }

    // The first keyboard unplugged while the worker restores its
    // administrator's settings, in the pause after the restore command: the
    // stall until the list let go of it.
    Action unplugDuringRestore(StallProbe& probe)
    {
        constexpr int Unplugged = 0;
        Action action;
        action.name = QStringLiteral("unplug keyboard during sign-in restore");
        action.prepare = [this, &probe] {
            if (!m_window.quiet(probe))
                return false;
            const auto restores = [this] {
                return m_window.sim(Unplugged).firmware.commands().count(CommandId::RestoreAdminSettings);
            };
            const int before = restores();
            m_account.sign(true);
            return probe.until([&] { return restores() > before; }, SignTimeoutMs);
        };
        action.act = [this] { m_window.sim(Unplugged).device->unplug(); };
        action.shown = [this] { return !m_window.record(Unplugged); };
        action.after = [this, &probe] {
            m_window.sim(Unplugged).plugIn();
            return m_window.listed(probe) && relabel(Unplugged) && m_window.quiet(probe) && sign(2, false, probe);
        };
        return action;
    }

    const Scheme& m_scheme;
    BenchWindow m_window;
    Account m_account;
};

} // namespace

bool signInScene(Bench& bench)
{
    SignInScene scene(InternetBar);
    return scene.run(bench);
}

bool switchingSignInScene(Bench& bench)
{
    SignInScene scene(Switching);
    return scene.run(bench);
}
