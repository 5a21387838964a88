#include "ImageFolder.h"

#include "upgrade/UpgradeFamily.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString BinPath = QStringLiteral("binPath");

class Package
{
public:
    explicit Package(const QString& folder)
        : m_root(QFileInfo(folder).canonicalFilePath())
    {
    }

    // Regular files directly in the folder, in the file system's order.
    QFileInfoList files(const QString& folder) const { return inside(folder, QDir::Files); }
    QStringList subfolders(const QString& folder) const
    {
        QStringList names;
        for (const QFileInfo& entry : inside(folder, QDir::Dirs | QDir::NoDotAndDotDot))
            names.append(entry.fileName());
        return names;
    }

private:
    QFileInfoList inside(const QString& folder, QDir::Filters filters) const
    {
        QFileInfoList entries = QDir(folder).entryInfoList(filters | QDir::NoSymLinks, QDir::Unsorted);
        const QString prefix = m_root + QLatin1Char('/');
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const QFileInfo& entry) {
                                         return m_root.isEmpty() || !entry.canonicalFilePath().startsWith(prefix);
                                     }),
                      entries.end());
        return entries;
    }

    QString m_root;
};

ImageFolder::Selection refused(const QString& message, const QString& logLine)
{
    return {message, logLine, {}};
}

ImageFolder::Selection refused(const QString& message)
{
    return refused(message, message);
}

ImageFolder::Selection noSubfolder()
{
    return refused(QStringLiteral("Invalid file in the directory."), QStringLiteral("Invalid file in the directory!"));
}

bool accepted(const ImageRule& rule, const QFileInfo& file)
{
    const QString name = file.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return rule.suffixes.contains(dot < 0 ? QString() : name.mid(dot + 1).toUpper());
}

ImageFolder::Selection files(const Package& package, const QString& folder, const ImageRule& rule)
{
    QString imageFolder = folder;
    QFileInfoList images = package.files(folder);
    if (images.size() != rule.count) {
        if (!package.subfolders(folder).contains(rule.subfolder))
            return noSubfolder();
        imageFolder = folder + QLatin1Char('/') + rule.subfolder;
        images = package.files(imageFolder);
        if (images.size() != rule.subfolderCount)
            return refused(QStringLiteral("There are multiple files in the directory."));
    }
    const auto tested = rule.firstOnly ? images.begin() + 1 : images.end();
    if (!std::all_of(images.begin(), tested, [&](const QFileInfo& file) { return accepted(rule, file); }))
        return refused(QStringLiteral("Invalid file."));
    return {{}, {}, {{BinPath, imageFolder}}};
}

ImageFolder::Selection realtekParts(const Package& package, const QString& folder)
{
    ImageFolder::Selection found;
    for (const QString& name : package.subfolders(folder)) {
        for (const QString& part : {QStringLiteral("stack"), QStringLiteral("app")}) {
            if (name.toLower() == part)
                found.paths.insert(part, QDir(folder).filePath(name));
        }
    }
    return found.paths.isEmpty() ? noSubfolder() : found;
}

int countAccepted(const Package& package, const QString& folder, const ImageRule& rule)
{
    const QFileInfoList listed = package.files(folder);
    return int(std::count_if(listed.begin(), listed.end(), [&](const QFileInfo& file) { return accepted(rule, file); }));
}

ImageFolder::Selection suffixCounted(const Package& package, const QString& folder, const ImageRule& rule)
{
    const QString suffix = rule.suffixes.value(0);
    const int count = countAccepted(package, folder, rule);
    if (count == 1)
        return {{}, {}, {{BinPath, folder}}};
    if (count > 1)
        return refused(QStringLiteral("There are multiple %1 files in the directory.").arg(suffix));
    if (!package.subfolders(folder).contains(rule.subfolder))
        return noSubfolder();
    const QString imageFolder = QDir(folder).filePath(rule.subfolder);
    if (countAccepted(package, imageFolder, rule) != 1)
        return refused(QStringLiteral("Invalid %1 file count in the directory.").arg(suffix));
    return {{}, {}, {{BinPath, imageFolder}}};
}

} // namespace

ImageFolder::Selection ImageFolder::select(const QString& folder, const ImageRule& rule)
{
    const Package package(folder);
    switch (rule.kind) {
    case ImageRule::Kind::RealtekParts:
        return realtekParts(package, folder);
    case ImageRule::Kind::SuffixCounted:
        return suffixCounted(package, folder, rule);
    case ImageRule::Kind::Files:
        break;
    }
    return files(package, folder, rule);
}
