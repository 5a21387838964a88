#pragma once

#include <QString>
#include <QTemporaryDir>

// A host name whose lookup the system's resolver holds until release() or
// until this goes: a server that never answers, without a network. For a
// name without a dot that the hosts file does not list, the resolver first
// reads the user's host aliases (HOSTALIASES), and here they are a pipe that
// nobody writes to. Each one holds a name of its own: Qt hands a finished
// lookup's answer to a later one of the same name.
class HeldNameLookup
{
public:
    HeldNameLookup();
    ~HeldNameLookup();
    HeldNameLookup(const HeldNameLookup&) = delete;
    HeldNameLookup& operator=(const HeldNameLookup&) = delete;

    QString name() const { return m_name; }
    // The lookups waiting go on (to a name that does not resolve), and no
    // later one waits.
    void release();

private:
    QTemporaryDir m_folder;
    QString m_aliases;
    QString m_name;
};
