#pragma once

#include <QObject>
#include <QString>

// Turns a device's catalogue model name into the name shown: some models are
// sold under other names in the region with code "1", and a few names carry
// a Chinese edition word in every region.
class NameMapping : public QObject
{
    Q_OBJECT
public:
    explicit NameMapping(const QString& region, QObject* parent = nullptr);

    QString GetName(const QString& name) const;

private:
    const QString m_region;
};
