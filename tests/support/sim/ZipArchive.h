#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Builds zip archives for tests, including the ones no honest packer
// makes: entries named outside their folder and symbolic links.
//
//     ZipArchive zip;
//     zip.add("app/fw.bin", firmware);
//     zip.addLink("evil", "/etc");
//     QVERIFY(zip.write(path));
class ZipArchive
{
public:
    void add(const QString& name, const QByteArray& bytes) { m_entries.append({name, bytes, false}); }
    // A symbolic link entry pointing at target.
    void addLink(const QString& name, const QString& target) { m_entries.append({name, target.toUtf8(), true}); }
    bool write(const QString& path) const;
    // The archive's bytes; empty when it could not be built.
    QByteArray bytes() const;
    // An archive of one file.
    static QByteArray of(const QString& name, const QByteArray& bytes);

private:
    struct Entry
    {
        QString name;
        QByteArray bytes;
        bool link;
    };
    QList<Entry> m_entries;
};
