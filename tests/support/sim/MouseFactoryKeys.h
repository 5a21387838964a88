#pragma once

#include "mouse/MouseKeyRecord.h"

#include <QString>

#include <functional>
#include <optional>

class SimFirmware;

// The key records a mouse of a catalogue model leaves the factory with:
// each button of its device profile doing what its name says (the key-code
// table's entry of its legend), as the mouse remap page writes it, in the
// record layout of the mouse's chip family. Each family's fixture says
// where a button's record lies; a button it has no record of keeps what the
// memory holds.
namespace MouseFactoryKeys {

using RecordAddress = std::function<std::optional<quint32>(int keyId)>;

void write(SimFirmware& firmware, const QString& model, const MouseKeyRecord::Layout& layout,
           const RecordAddress& address);
// Record n at first + 4n, for the families that keep one table.
void write(SimFirmware& firmware, const QString& model, const MouseKeyRecord::Layout& layout, quint32 first);

} // namespace MouseFactoryKeys
