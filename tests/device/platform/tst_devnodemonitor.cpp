#include "TestMain.h"

#include "platform/DevNodeMonitor.h"

#include <QDir>
#include <QTemporaryDir>

#include <fstream>

#include <poll.h>

namespace {

bool readable(int descriptor)
{
    pollfd waited {descriptor, POLLIN, 0};
    return ::poll(&waited, 1, 1000) == 1;
}

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// The kernel's own device nodes as the notice of devices coming and going,
// over a folder laid out as /dev.
class tst_DevNodeMonitor : public QObject
{
    Q_OBJECT

private slots:
    void hidrawNodes()
    {
        QTemporaryDir dev;
        DevNodeMonitor monitor(dev.path());
        QVERIFY(monitor.descriptor() >= 0);
        QCOMPARE(monitor.takeAnnouncements(), 0);

        QVERIFY(touch(dev.filePath("hidraw3")));
        QVERIFY(readable(monitor.descriptor()));
        QCOMPARE(monitor.takeAnnouncements(), 1);
        QVERIFY(QFile::remove(dev.filePath("hidraw3")));
        QVERIFY(readable(monitor.descriptor()));
        QCOMPARE(monitor.takeAnnouncements(), 1);

        // Other nodes wake the waiter but announce no device.
        QVERIFY(touch(dev.filePath("tty7")));
        QVERIFY(readable(monitor.descriptor()));
        QCOMPARE(monitor.takeAnnouncements(), 0);
    }

    // The folders on the way to the USB nodes are followed as they come,
    // even when made faster than the watch of their parent.
    void usbNodesBelowNewFolders()
    {
        QTemporaryDir dev;
        DevNodeMonitor monitor(dev.path());
        QVERIFY(QDir(dev.path()).mkpath("bus/usb/001"));
        QVERIFY(readable(monitor.descriptor()));
        monitor.takeAnnouncements();
        // The bus folder itself may have been found by the scan of its parent.
        QVERIFY(touch(dev.filePath("bus/usb/001/002")));
        QVERIFY(readable(monitor.descriptor()));
        QCOMPARE(monitor.takeAnnouncements(), 1);
        QVERIFY(QFile::remove(dev.filePath("bus/usb/001/002")));
        QVERIFY(readable(monitor.descriptor()));
        QCOMPARE(monitor.takeAnnouncements(), 1);
    }

    void usbNodesOfExistingBuses()
    {
        QTemporaryDir dev;
        QVERIFY(QDir(dev.path()).mkpath("bus/usb/003"));
        DevNodeMonitor monitor(dev.path());
        QVERIFY(touch(dev.filePath("bus/usb/003/007")));
        QVERIFY(readable(monitor.descriptor()));
        QCOMPARE(monitor.takeAnnouncements(), 1);
    }

    void missingFolderGivesNoDescriptor()
    {
        QCOMPARE(DevNodeMonitor(QStringLiteral("/nonexistent/dev")).descriptor(), -1);
    }

    void kernelMakesNodes_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<bool>("kernel");
        const QByteArray devtmpfs = "21 1 0:5 / /dev rw,nosuid shared:2 - devtmpfs devtmpfs rw,mode=755\n";
        const QByteArray tmpfs = "40 1 0:37 / /dev rw,nosuid - tmpfs tmpfs rw,size=65536k\n";
        const QByteArray other = "22 21 0:20 / /dev/pts rw,nosuid shared:3 - devpts devpts rw\n";
        QTest::newRow("devtmpfs") << devtmpfs + other << true;
        QTest::newRow("tmpfs, as in containers") << tmpfs + other << false;
        QTest::newRow("tmpfs mounted over devtmpfs") << devtmpfs + tmpfs << false;
        QTest::newRow("no /dev mount") << other << false;
        QTest::newRow("short lines") << QByteArray("21 1 0:5 /\n- devtmpfs\n") << false;
    }
    void kernelMakesNodes()
    {
        QFETCH(QByteArray, table);
        QFETCH(bool, kernel);
        QTemporaryDir folder;
        QFile file(folder.filePath("mountinfo"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(table);
        file.close();
        QCOMPARE(DevNodeMonitor::kernelMakesNodes(QStringLiteral("/dev"), file.fileName()), kernel);
    }

    // The system's own table, which reports no size, is read through.
    void systemTable()
    {
        std::ifstream mounts("/proc/self/mounts");
        bool devtmpfs = false;
        for (std::string source, point, type, rest; mounts >> source >> point >> type && std::getline(mounts, rest);)
            devtmpfs = point == "/dev" ? type == "devtmpfs" : devtmpfs;
        QCOMPARE(DevNodeMonitor::kernelMakesNodes(), devtmpfs);
    }

    void unreadableTableMeansNo()
    {
        QVERIFY(!DevNodeMonitor::kernelMakesNodes(QStringLiteral("/dev"), QStringLiteral("/nonexistent/mountinfo")));
    }
};

TAVIX_TEST_MAIN(tst_DevNodeMonitor)
#include "tst_devnodemonitor.moc"
