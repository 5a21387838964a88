#pragma once

#include "FixtureMutex.h"
#include "core/ModelData.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class HidConnection;

// A top-level collection of a HID interface.
struct SimCollection
{
    quint16 usagePage = 0;
    quint16 usage = 0;
};

// What the system lists for a simulated HID interface: one entry per
// top-level collection, all with the node's path, as hidraw lists them.
struct SimIdentity
{
    quint16 vendorId = ModelData::VendorId;
    quint16 productId = 0x0001;
    int interfaceNumber = 1;
    quint16 usagePage = 0xFF00;
    quint16 usage = 0x0001;
    QString path = QStringLiteral("/dev/hidraw-sim0");
    QString manufacturer = QStringLiteral("Tavix");
    QString product = QStringLiteral("Sim Device");
    QString serialNumber;
    quint16 releaseNumber = 0x0100;
    int busType = 1; // USB
    // Collections after the first (usagePage, usage), in the node's order.
    QList<SimCollection> moreCollections;

    // A catalogue model on one connection ("wired", "wireless" or "ble"):
    // the product id, interface and usage of its row; over Bluetooth LE the
    // entry has no interface number and the Bluetooth bus type.
    static SimIdentity forModel(const QString& model, const QString& connectType, const QString& path);
};

// The device's answer to one output report.
struct SimReply
{
    // What a get-input-report request returns; empty means the device does
    // not answer (the request fails). A longer or shorter answer is cut or
    // returned as it is, as the kernel does.
    QByteArray report;
    // Busy answers (status 2) given before the report.
    int busyPolls = 0;
    // Reports the device sends on its input stream right after the request.
    QList<QByteArray> inputReports;
};

// A simulated HID device behind SimHidBackend: the firmware model that tests
// drive the transports against. What it answers is pluggable: replies queued
// by the test go first, one per request, then the handler (the firmware)
// answers. Everything it received is logged byte for byte. Mice, keyboards,
// receivers and boot loaders are configurations of this class.
class SimDevice : public std::enable_shared_from_this<SimDevice>
{
public:
    using Handler = std::function<SimReply(const QByteArray& request)>;
    // Gets a feature report sent; answers what reading the feature report of
    // its id returns from then on (empty: the read fails).
    using FeatureHandler = std::function<QByteArray(const QByteArray& report)>;

    explicit SimDevice(SimIdentity identity);
    ~SimDevice();

    const SimIdentity& identity() const { return m_identity; }

    void setHandler(Handler handler);
    // Runs after each request has been answered, on the writer's thread and
    // before the writer sees the answer, with no lock of the device held: a
    // user acting on the device (a button pressed) at a chosen exchange.
    using Follow = std::function<void(const QByteArray& request)>;
    void followRequests(Follow follow);
    // Without one, a feature report reads back as it was last sent.
    void setFeatureHandler(FeatureHandler handler);
    void queueReply(SimReply reply);
    // Replies queued and not yet asked for are dropped, and the last answer
    // with them: the firmware answers the next request.
    void dropQueuedReplies();
    // An unsolicited input report, sent at once.
    void pushInputReport(const QByteArray& report);
    // Reports sent faster than a listening loop reads them: all queued at
    // once, a backlog its reads take in turn.
    void pushInputReports(const QList<QByteArray>& reports);
    // Reads that wait get -1 once the queued reports are taken; every later
    // call fails and the device leaves the enumeration.
    void unplug();
    bool isPlugged() const;
    // Back in the system after unplug(), as a new arrival: handles opened
    // before stay dead.
    void replug();
    // The next count output reports are refused: the write fails and
    // nothing reaches the firmware.
    void failWrites(int count = 1);
    // The device leaves the system once it took this many more reports
    // (output and feature reports), as one unplugged mid-transfer.
    void unplugAfter(int reports);
    // A device the system lists but refuses to open.
    void setOpenable(bool openable);
    // While held, an open waits (on the opening thread) until it is let go
    // or the device leaves: a device the system lists before it is ready.
    void holdOpens(bool held);
    // While held, a request waits (on the thread sending it) until it is let
    // go or the device leaves: a device busy elsewhere, for a test that acts
    // while the program's exchanges wait.
    void holdRequests(bool held);
    // Requests go through until one that first matches comes: it waits, and
    // every request after it, as holdRequests(true) holds them until
    // holdRequests(false). A read the test picks is the one in service.
    using Match = std::function<bool(const QByteArray& request)>;
    void holdRequestsFrom(Match first);
    // How many requests wait while held: a read the program has begun.
    int requestsWaiting() const;
    // The reports this device sends in answer to a request go out on another
    // interface of the same device, as on one with a separate report
    // interface.
    void sendRepliesOn(const std::shared_ptr<SimDevice>& reportInterface);

    // Every output report written, byte for byte, oldest first.
    QList<QByteArray> writes() const;
    // The thread each of those reports was written on, in the same order:
    // tests check that an action left no exchange on the GUI thread.
    QList<Qt::HANDLE> writeThreads() const;
    // How many of them were written on thread.
    int writesOn(Qt::HANDLE thread) const;
    void clearWrites();
    // Waits, at most ms, until every report sent on the input stream has been
    // taken and a reader waits for the next: whoever listens has handled all
    // the device sent. True when so.
    bool waitInputTaken(int ms);
    // Each output report takes this long to go out and be answered, as a
    // real device's exchange does (see SimModel::useRealTimings); 0 (the
    // default) answers at once.
    void setExchangeMs(int ms);
    int openConnections() const;
    int inputReportRequests() const;

    // A report of the given size: the bytes, then zeros.
    static QByteArray report(std::initializer_list<int> bytes, int size = 65);
    static QByteArray status(unsigned char status, int size = 65);

    std::unique_ptr<HidConnection> open();

private:
    struct InputQueue
    {
        std::deque<QByteArray> reports;
        bool dead = false;
        int readersWaiting = 0;
    };
    friend class SimHidConnection;

    int write(const unsigned char* data, size_t length);
    int read(InputQueue& queue, unsigned char* data, size_t length, int milliseconds);
    int getInputReport(unsigned char* data, size_t length);
    int sendFeatureReport(const unsigned char* data, size_t length);
    int getFeatureReport(unsigned char* data, size_t length);
    void attach(const std::shared_ptr<InputQueue>& queue);
    void detach(const std::shared_ptr<InputQueue>& queue);
    void sendInput(const QList<QByteArray>& reports);
    // Counts a report taken; unplugs (under the lock) when the limit is
    // reached, and says so.
    bool countReportLocked();
    void unplugLocked();

    const SimIdentity m_identity;
    mutable FixtureMutex m_lock;
    std::condition_variable m_inputArrived;
    std::condition_variable m_readerWaiting;
    Handler m_handler;
    Follow m_follow;
    FeatureHandler m_featureHandler;
    int m_failedWrites = 0;
    // Reports left before the device leaves; -1: it stays.
    int m_reportsLeft = -1;
    std::deque<SimReply> m_script;
    SimReply m_answer;
    bool m_answered = false;
    int m_inputReportRequests = 0;
    bool m_plugged = true;
    bool m_openable = true;
    bool m_opensHeld = false;
    bool m_requestsHeld = false;
    Match m_holdFrom;
    int m_requestsWaiting = 0;
    QList<QByteArray> m_writes;
    QList<Qt::HANDLE> m_writeThreads;
    int m_exchangeMs = 0;
    QMap<unsigned char, QByteArray> m_featureReports;
    QList<std::shared_ptr<InputQueue>> m_queues;
    std::weak_ptr<SimDevice> m_replyInterface;
};
