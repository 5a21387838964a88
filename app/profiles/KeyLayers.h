#pragma once

#include <QString>
#include <QStringList>

// How a keyboard's key layers are numbered, read and write alike: by their
// position in the device profile's "keyboardLayoutHierarchy", and where a
// profile names none, by the four names every keyboard knows.
class KeyLayers
{
public:
    // The layers of the keyboard whose device profile is named after
    // deviceName (spaces as "-"); none when the profile cannot be read.
    static KeyLayers ofDevice(const QString& deviceName);

    explicit KeyLayers(QStringList hierarchy = QStringList());

    // The names in reading order: the hierarchy as the profile gives it.
    const QStringList& names() const { return m_hierarchy; }
    // -1 for a name neither the hierarchy nor the four names hold.
    int number(const QString& name) const;

private:
    QStringList m_hierarchy;
};
