// The answers of the nRF52 serial boot loader and the CFU packages and
// answers of the Realtek upgrade.

#include "FuzzTargets.h"

#include "upgrade/Cfu.h"
#include "upgrade/SecureDfu.h"

#include <QBuffer>

namespace FuzzTargets {

// Bytes as the boot loader's serial port delivers them, read as the answer
// to each request.
void secureDfuAnswers(const QByteArray& bytes)
{
    const QByteArray frame = SecureDfu::slipDecode(bytes);
    Fuzz::check(frame.size() <= bytes.size(), "a decoded frame is never longer than what came");
    using namespace SecureDfu;
    for (const Opcode opcode : {SetReceipt, GetMtu, SelectObject, CreateObject, CalculateChecksum, ExecuteObject}) {
        const Answer answer(bytes, opcode);
        Fuzz::check(answer.isValid() || (!answer.succeeded() && answer.crc() == 0 && answer.mtu() == 0),
                    "an answer that is not valid reads as zeros");
        answer.offset();
        answer.maxObjectSize();
    }
}

// [offer length][offer] then the payload file; the answers are the same
// bytes read as the device's input reports.
void cfuPackage(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const QByteArray offer = input.piece();
    const QByteArray payload = input.rest();
    const QByteArray command = Cfu::offerCommand(offer);
    Fuzz::check(command.isEmpty() == (offer.size() < Cfu::OfferSize), "an offer needs its 16 bytes");
    if (const auto records = Cfu::recordCount(payload))
        Fuzz::check(*records > 0 && *records <= payload.size() / 6, "a record takes at least 6 bytes");
    Cfu::offerAccepted(Cfu::offerStatus(payload));
    Cfu::contentStatus(payload);
}

// A payload file read record by record, from memory and as a stream.
void payloadRecords(const QByteArray& bytes)
{
    QByteArray held = bytes;
    QBuffer stream(&held);
    stream.open(QIODevice::ReadOnly);
    quint32 offset = 0;
    Cfu::ContentData fromBytes;
    Cfu::ContentData fromStream;
    for (;;) {
        const quint32 before = offset;
        const Cfu::RecordRead read = Cfu::readRecord(bytes, offset, fromBytes);
        Fuzz::check(read == Cfu::readRecord(stream, fromStream), "both readers see the same records");
        if (read != Cfu::RecordRead::Record) {
            Fuzz::check(offset == before, "the offset stays where no record was read");
            break;
        }
        Fuzz::check(fromBytes.bytes() == fromStream.bytes(), "both readers fill the same command");
        Fuzz::check(fromBytes.bytes().size() == Cfu::ContentCommandSize, "a content command keeps its size");
        Fuzz::check(fromBytes.length() > 0 && fromBytes.length() <= Cfu::RecordDataMax, "a record holds 1 to 52 bytes");
        Fuzz::check(offset == before + Cfu::RecordHeaderSize + fromBytes.length() && offset <= quint32(bytes.size()),
                    "a record lies wholly in the file");
    }
}

} // namespace FuzzTargets
