#pragma once

#include "FixtureMutex.h"

#include <QByteArray>

#include <mutex>

// The flash of a simulated chip as its boot loader sees it: erased bytes
// read 0xFF, writes past the end are refused, and the image counts as valid
// (bootable) only once the loader has marked it so after checking it. It
// leaves the factory holding a valid image.
class SimFlash
{
public:
    explicit SimFlash(int size, const QByteArray& image = QByteArray("running firmware"));

    int size() const { return m_size; }
    void erase();
    // False when the bytes do not fit.
    bool write(int offset, const QByteArray& bytes);
    QByteArray read(int offset, int count) const;
    // The bytes from 0 up to the last one that is not erased.
    QByteArray image() const;
    bool isErased() const;
    // Whether the bytes at offset are these: what a verify command checks.
    bool holds(int offset, const QByteArray& bytes) const;
    void setValid(bool valid);
    bool isValid() const;

    // A checksum the loader reports: off by one while the fault is set, as
    // from a chip whose flash did not take the image.
    void setWrongChecksum(bool wrong);
    quint32 reported(quint32 checksum) const;

private:
    const int m_size;
    mutable FixtureMutex m_lock;
    QByteArray m_bytes;
    bool m_valid = true;
    bool m_wrongChecksum = false;
};
