#include "TestMain.h"

#include "platform/SysfsUsbRegistry.h"

#include <QTemporaryDir>

// The registry count over a folder laid out as the kernel's USB devices.
class tst_SysfsUsbRegistry : public QObject
{
    Q_OBJECT

private slots:
    void countsEveryEntry()
    {
        QTemporaryDir sysfs;
        QVERIFY(sysfs.isValid());
        SysfsUsbRegistry registry(sysfs.path());
        QCOMPARE(registry.entryCount(), 0);

        // Devices and interfaces are links in sysfs; a folder counts as well.
        QVERIFY(QFile::link(sysfs.path(), sysfs.filePath("usb1")));
        QVERIFY(QFile::link(sysfs.path(), sysfs.filePath("1-1")));
        QVERIFY(QDir(sysfs.path()).mkdir("1-1:1.0"));
        QCOMPARE(registry.entryCount(), 3);

        QVERIFY(QFile::remove(sysfs.filePath("1-1")));
        QCOMPARE(registry.entryCount(), 2);
    }

    void unreadableRegistryCountsNothing()
    {
        QCOMPARE(SysfsUsbRegistry(QStringLiteral("/nonexistent/usb/devices")).entryCount(), 0);
    }
};

TAVIX_TEST_MAIN(tst_SysfsUsbRegistry)
#include "tst_sysfsusbregistry.moc"
