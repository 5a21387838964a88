#include "MessageManager.h"

#include "core/ModelData.h"

#include <QStringList>

namespace {

// A template as written in the tables: R the report id, T the target byte,
// G the two bytes of the boot-load guard, anything else a hexadecimal byte.
struct Entry
{
    unsigned short id;
    const char* bytes;
};

// The pair of bytes the boot loaders of chip types 187 and 15 require.
constexpr unsigned char BootLoadGuard[2] = {0x5A, 0xC3};

const Entry BaseBlock[] = {
    {1001, "R A0"},   {1002, "R A1"},       {1003, "R A2"},    {1004, "R A3 A4"},      {1005, "R A3 A5"},
    {1008, "R A7"},   {1009, "R AC A7"},    {1010, "R AD 52"}, {1011, "R B0"},         {1012, "R B1"},
    {1013, "R CC"},   {2001, "R T A1"},     {2002, "R T A2"},  {2003, "R T A3"},       {2004, "R T A4"},
    {2005, "R T A5"}, {2007, "R T A7"},     {2008, "R T A8"},  {2010, "R T AA"},       {2011, "R T AD 52 3D"},
    {2012, "R T D1"}, {2013, "R T E0"},     {2014, "R T E1"},  {2015, "R T D0"},       {2016, "R T D5"},
    {2017, "R T D6"}, {2018, "R T AE"},     {2019, "R T AF"},  {2020, "R T B0"},       {2021, "R T B1"},
    {2022, "R T E3"}, {2023, "R T E4"},     {2024, "R T B8"},  {2025, "R T B9"},       {2051, "R T B0"},
    {2052, "R T B1"}, {2053, "R T B3"},     {2054, "R T B5"},  {2055, "R T B2"},       {2056, "R T B4"},
    {2057, "R T B6"}, {2058, "R T B7"},     {2059, "R T B0"},  {2060, "R T B1"},       {2061, "R T B2"},
    {2062, "R T B3"}, {2070, "R T D1"},     {2071, "R T D4"},  {2072, "R T AD 52 4D"}, {4001, "R C0"},
    {4002, "R C1"},   {4003, "R C2"},       {4004, "R C3"},    {4005, "R D0"},         {4006, "R C5"},
    {4007, "R C4"},   {4009, "R AD 52 3D"}, {4011, "R F0"},    {4012, "R F1"},         {4013, "R F2"},
    {4014, "R F3"},   {4015, "R C5"},       {4016, "R C6"},    {4017, "R D1"},         {4018, "R D2"},
};

const Entry HeadsetBlock[] = {{1011, "R 0D"}, {2003, "R 0D 01"}, {5001, "R 0A"}, {5002, "R 0E 01"}};

const Entry StationType5Block[] = {{4008, "R B0"}, {4010, "R C4"}};

const Entry StationType4Block[] = {{4008, "R A1"}, {4009, "R B2"}, {4016, "R D0"}};

const Entry BootLoadBlock[] = {{2008, "R T A8 G"}, {1012, "R B1 G"}};

const Entry Chip2KeyboardBlock[] = {{2001, "R T A0"}, {1011, "R A9"},   {2008, "R B1 00"},
                                    {2015, "R T AE"}, {2016, "R T A6"}, {2017, "R T AF"}};

const Entry Chip2WirelessKeyboardBlock[] = {
    {2001, "R T C0"}, {2002, "R T C2"}, {2003, "R T C3"}, {2004, "R T C4"},       {2005, "R T C5"},
    {2007, "R T C7"}, {2008, "R T C8"}, {2010, "R T CA"}, {2011, "R T CD 52 3D"}, {2012, "R T F1"},
    {2015, "R T CE"}, {2016, "R T C6"}, {2017, "R T CF"},
};

const Entry AlternateOpcodeBlock[] = {
    {2001, "R T B1"}, {2002, "R T B2"}, {2003, "R T B3"},       {2004, "R T B4"}, {2005, "R T B5"}, {2007, "R T B7"},
    {2008, "R T B8"}, {2010, "R T BA"}, {2011, "R T BD 52 3D"}, {2013, "R T E0"}, {2014, "R T E1"}, {2015, "R T D0"},
    {2016, "R T D5"}, {2017, "R T D6"}, {2051, "R T C0"},       {2052, "R T C1"}, {2053, "R T C3"}, {2054, "R T C5"},
    {2055, "R T C2"}, {2056, "R T C4"}, {2057, "R T C6"},       {2058, "R T C7"}, {2070, "R T D1"}, {2071, "R T D4"},
};

const Entry AlternateTargetBlock[] = {
    {1001, "R F2"},   {1002, "R F3"},    {1003, "R F0"},    {1004, "R F1 A4"}, {1005, "R F1 A5"},
    {1008, "R F5"},   {1009, "R FE A7"}, {1010, "R FF 52"}, {1011, "R E2 F1"}, {1012, "R E3"},
    {1013, "R 9E"},   {2001, "R T F3"},  {2002, "R T F0"},  {2003, "R T F1"},  {2004, "R T F6"},
    {2005, "R T F7"}, {2007, "R T F5"},  {2008, "R T FA"},  {2010, "R T F8"},  {2011, "R T FF 52 3D"},
};

const Entry InterruptModeBlock[] = {
    {6001, "R 00 00 A1"}, {6002, "R 00 00 A2"}, {6003, "R 00 00 A3"}, {6004, "R 00 00 A4"}, {6005, "R 00 00 A5"},
    {6006, "R 00 00 A6"}, {6007, "R 00 00 A7"}, {6008, "R 00 00 A8"}, {6009, "R 00 00 A9"}, {6010, "R 00 00 AA"},
    {6011, "R 00 00 AB"}, {6012, "R 00 00 AC"}, {6013, "R 00 00 AD"}, {6014, "R 00 00 AE"}, {6015, "R 00 00 AF"},
    {6016, "R 00 00 91"}, {6017, "R 00 00 92"},
};

const Entry Chip13Block[] = {
    {2003, "R T A0"}, {2004, "R T A1"}, {2005, "R T A2"}, {2011, "R T A3"}, {2015, "R T A4"},
    {2016, "R T A5"}, {1010, "R A6"},   {1011, "R A7"},   {1012, "R B1"},   {1013, "R C0"},
};

const Entry AiKeyboardBlock[] = {{3001, "R"}};

// These devices take single-byte HID reports: no report id, no target byte.
const Entry BleOfficeBlock[] = {{2003, "05"}, {2004, "02"}, {2005, "01"}, {2011, "03"}, {2010, "04"}};

class TableBuilder
{
public:
    TableBuilder(unsigned char reportId, unsigned char target)
        : m_reportId(reportId)
        , m_target(target)
    {
    }

    // Later blocks replace the entries of earlier ones.
    template<size_t N>
    void add(const Entry (&block)[N])
    {
        for (const Entry& entry : block)
            m_table[entry.id] = expand(entry.bytes);
    }

    CommandTable table() const { return m_table; }

private:
    std::vector<unsigned char> expand(const char* pattern) const
    {
        std::vector<unsigned char> bytes;
        const QStringList tokens = QString::fromLatin1(pattern).split(QLatin1Char(' '));
        for (const QString& token : tokens) {
            if (token == QLatin1String("R"))
                bytes.push_back(m_reportId);
            else if (token == QLatin1String("T"))
                bytes.push_back(m_target);
            else if (token == QLatin1String("G"))
                bytes.insert(bytes.end(), std::begin(BootLoadGuard), std::end(BootLoadGuard));
            else
                bytes.push_back(static_cast<unsigned char>(token.toUInt(nullptr, 16)));
        }
        return bytes;
    }

    unsigned char m_reportId;
    unsigned char m_target;
    CommandTable m_table;
};

} // namespace

CommandTable MessageManager::getMessageList(const QString& connectType, const QString& deviceName, int deviceType,
                                            unsigned char target, unsigned char reportId, int chipType)
{
    TableBuilder builder(reportId, target);
    builder.add(BaseBlock);
    if (deviceType == 3)
        builder.add(HeadsetBlock);
    else if (deviceType == 5)
        builder.add(StationType5Block);
    else if (deviceType == 4)
        builder.add(StationType4Block);

    if (chipType == 187 || chipType == 15)
        builder.add(BootLoadBlock);
    if (deviceType == 0 && chipType == 2) {
        // These keyboards take neither model blocks nor chip blocks.
        builder.add(Chip2KeyboardBlock);
        if (connectType == QLatin1String("wireless"))
            builder.add(Chip2WirelessKeyboardBlock);
    } else {
        if (ModelData::isAlternateOpcodeModel(deviceName))
            builder.add(AlternateOpcodeBlock);
        else if (ModelData::isAlternateTargetModel(deviceName))
            builder.add(AlternateTargetBlock);
        if (chipType == 18)
            builder.add(InterruptModeBlock);
        else if (chipType == 13)
            builder.add(Chip13Block);
    }

    if (deviceName == ModelData::aiKeyboardModel())
        builder.add(AiKeyboardBlock);
    if (connectType == QLatin1String("ble") && deviceName.contains(ModelData::officeSeriesPrefix()))
        builder.add(BleOfficeBlock);
    return builder.table();
}
