#pragma once

#include "SimConnection.h"

#include <QTest>

#include <array>
#include <functional>

// Tables of protocol commands against the simulated firmware: the request a
// call writes, byte for byte, and what the call returns when the device
// accepts it, refuses it (status 3) and does not answer.
//
//   void requests_data() { CommandCases::addColumns(); CommandCases::addRow(...); }
//   void requests() { CommandCases::check(); }
//
// And calls that send nothing, on a connection lacking some commands:
// addRefusalColumns(), addRefusal(...), checkRefusal().
namespace CommandCases {

// Returns the call's result as an int (a bool as 0 or 1).
using Call = std::function<int(BaseProtocol&)>;

enum Answer { Accepts, Refuses, Silent };
using Results = std::array<int, 3>; // by Answer

// Hexadecimal bytes (spaces allowed), padded with zeros to length.
QByteArray frame(const char* hex, int length = 0);
// A call given a 65-byte buffer of the caller's that starts with payload.
Call withBuffer(const std::function<int(BaseProtocol&, ReportSpan)>& call, const QByteArray& payload = {});

void addColumns();
void addRow(const char* name, const SimFirmware::Config& config, const Call& call, const QByteArray& request,
            const Results& results);
void check();

void addRefusalColumns();
void addRefusal(const char* name, const SimFirmware::Config& config, const QList<int>& droppedCommands,
                const Call& call, int result);
void checkRefusal();

// Connections the tables use, each framed as its name says.
SimFirmware::Config wiredKeyboard();
SimFirmware::Config wirelessReceiver();
SimFirmware::Config interruptReceiver();
SimFirmware::Config station();
SimFirmware::Config headset();

} // namespace CommandCases

Q_DECLARE_METATYPE(CommandCases::Call)
Q_DECLARE_METATYPE(CommandCases::Results)
Q_DECLARE_METATYPE(SimFirmware::Config)
