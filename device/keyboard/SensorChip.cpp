#include "SensorChip.h"

namespace SensorChip {

namespace {

struct TextsRow
{
    Readout readout;
    ReadoutTexts texts;
};

constexpr TextsRow Texts[] = {
    {Readout::EffectiveMaxDelta,
     {"getEffectiveMaxDelta", "获取EffectiveMaxDelta信息成功！", "获取EffectiveMaxDelta信息失败！"}},
    {Readout::ReferenceHaltThresh,
     {"getReferenceHaltThresh", "获取ReferenceHaltThresh信息成功！", "获取ReferenceHaltThresh信息失败！"}},
    {Readout::SamplesMaxDelta,
     {"getSamplesMaxDelta", "获取getSamplesMaxDelta信息成功！", "获取getSamplesMaxDelta信息失败！"}},
    {Readout::Delta, {"getDelta", "getDelta", "getDelta"}},
    {Readout::Counts, {"getCounts", "获取getCounts信息成功！", "获取getCounts信息失败！"}},
    {Readout::LongTermAverage, {"getLTA", "获取getLTA信息成功！", "getLTA"}},
    {Readout::RawCounts, {"getRawCounts", "获取getRawCounts信息成功！", "getRawCounts"}},
    {Readout::WASDNormalisedDelta,
     {"getWASDNormalisedDelta", "获取电感芯片getWASDNormalisedDelta信息成功！",
      "获取getWASDNormalisedDelta信息失败！"}},
    {Readout::U6NormalisedDelta,
     {"getU6NormalisedDelta", "获取电感芯片getU6NormalisedDelta信息成功！", "获取getU6NormalisedDelta信息失败！"}},
    {Readout::NormalisedDelta,
     {"getNormalisedDelta", "获取电感芯片NormalisedDelta信息成功！", "获取NormalisedDelta信息失败！"}},
    {Readout::ActivationThresholds,
     {"getActivationThresholds", "获取电感芯片getActivationThresholds信息成功！",
      "获取getActivationThresholds信息失败！"}},
    {Readout::ReferenceHaltThresholds,
     {"getReferenceHaltThresholds", "获取电感芯片getReferenceHaltThresholds信息成功！",
      "获取getReferenceHaltThresholds信息失败！"}},
    {Readout::NegativeMovementThresholds,
     {"getNegativeMovementThresholds", "获取电感芯片getNegativeMovementThresholds信息成功！",
      "获取getNegativeMovementThresholds信息失败！"}},
    {Readout::PositiveMovementThresholds,
     {"getPositiveMovementThresholds", "获取电感芯片getPositiveMovementThresholds信息成功！",
      "获取getPositiveMovementThresholds信息失败！"}},
    {Readout::Movement, {"getMovement", "获取电感芯片getMovement信息成功！", "获取getMovement信息失败！"}},
};

static_assert(indexedBy(Texts, &TextsRow::readout), "the texts are indexed by Readout");

} // namespace

const ReadoutTexts& texts(Readout readout)
{
    return Texts[int(readout)].texts;
}

} // namespace SensorChip
