#pragma once

#include <QByteArray>
#include <QString>

class BaseDevice;

#include <vector>

// What the fuzz targets share: one entry per parser of outside bytes, which
// the libFuzzer build runs on generated inputs and the normal test suite on
// the stored corpus. An entry makes its objects afresh for every input, or
// starts from them as opened (the device objects OpenedModel and
// OpenedBleDevice keep open), uses no network and writes files only below a
// temporary folder.
namespace Fuzz {

using Entry = void (*)(const QByteArray& input);

struct Target
{
    const char* name;
    Entry run;
};

// Every target, in a fixed order.
const std::vector<Target>& targets();
const Target* find(const QString& name);

// Once per process, before the first input: test-mode standard paths, an
// application object when there is none yet, logging off (the parsers log
// freely and a log line per input would be all the fuzzer does) and the
// library's waits shortened, so an input that leaves an exchange unanswered
// costs a millisecond.
void setUp(int& argc, char** argv);

// Closes the device objects the targets keep open (OpenedModel,
// OpenedBleDevice), while the application is still there.
void closeOpened();

// A property every input must keep; a broken one aborts, so the fuzzer keeps
// the input and the replay test fails on it.
void check(bool holds, const char* property);

// Opens the device object by HID path, or by Bluetooth LE identifier when
// the path is empty, and waits for the outcome: true when it opened.
bool open(BaseDevice& device, const QString& path, const QString& identifier = QString());

// Reads an input front to back. Past its end every read gives zeros or an
// empty array, so a target never has to check what is left.
class Input
{
public:
    explicit Input(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }

    bool atEnd() const { return m_at >= m_bytes.size(); }
    quint8 byte();
    QByteArray take(int count);
    // A piece whose length is the byte before it.
    QByteArray piece();
    QByteArray rest();

private:
    QByteArray m_bytes;
    int m_at = 0;
};

} // namespace Fuzz
