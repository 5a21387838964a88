#pragma once

#include "core/TimingHolder.h"

// The data engine's waits in one place. Tests may shorten them through
// setForTest.
struct DataEngineTiming
{
    // After every served request.
    static constexpr int DefaultRequestPauseMs = 5;
    // Before the firmware versions are read: the device settles after a page opens.
    static constexpr int DefaultFwVersionDelayMs = 1000;
    // After each task of a profile run.
    static constexpr int DefaultReadTaskPauseMs = 50;
    static constexpr int DefaultMouseWriteTaskPauseMs = 50;
    static constexpr int DefaultKeyboardWriteTaskPauseMs = 100;
    // Before each sensor-mode entry a mouse profile write sets.
    static constexpr int DefaultSensorModeWritePauseMs = 25;
    // After the task that failed a run.
    static constexpr int DefaultFailedRunPauseMs = 25;
    // The one bound of the engine's end: what is queued is served (a profile
    // write in progress ends whole, the devices leave their demo and
    // calibration modes and close) and the worker ends within it. The last
    // stretch of it is kept for a run still in progress to stop after its
    // part.
    static constexpr int DefaultFinishLimitMs = 10000;
    static constexpr int DefaultFinishStopMarginMs = 2500;
    // What an idle worker is given to leave its loop even when the end's
    // deadline has just passed: it sleeps at most one request pause.
    static constexpr int DefaultWorkerLeaveMs = 100;
    // What a pairing's stop may take of the end's bound, in percent: one
    // deaf to its stop leaves the rest to what is queued and the closes.
    static constexpr int DefaultPairingStopPercent = 20;

    int requestPauseMs = DefaultRequestPauseMs;
    int fwVersionDelayMs = DefaultFwVersionDelayMs;
    int readTaskPauseMs = DefaultReadTaskPauseMs;
    int mouseWriteTaskPauseMs = DefaultMouseWriteTaskPauseMs;
    int keyboardWriteTaskPauseMs = DefaultKeyboardWriteTaskPauseMs;
    int sensorModeWritePauseMs = DefaultSensorModeWritePauseMs;
    int failedRunPauseMs = DefaultFailedRunPauseMs;
    int finishLimitMs = DefaultFinishLimitMs;
    int finishStopMarginMs = DefaultFinishStopMarginMs;
    int workerLeaveMs = DefaultWorkerLeaveMs;
    int pairingStopPercent = DefaultPairingStopPercent;

    static DataEngineTiming current() { return TimingHolder<DataEngineTiming>::current(); }
    static void setForTest(const DataEngineTiming& timing) { TimingHolder<DataEngineTiming>::set(timing); }
};
