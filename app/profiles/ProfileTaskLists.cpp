#include "dataengine/ReadDataHandler.h"

// The profile task lists per device kind: each appends, to the runner the
// engine has just prepared, the tasks that read or write one part of a
// profile, testing the device's support flags with isSupported and the
// profile's parts with containsKey. The lists themselves come with the task
// tables; until then a run has no tasks and reports that it had nothing to do.

void ReadDataHandler::initKeyboardReadTaskList()
{
}

void ReadDataHandler::initMouseReadTaskList()
{
}

void ReadDataHandler::initKeyboardWriteTaskList(QVariantMap)
{
}

void ReadDataHandler::initMouseWriteTaskList(QVariantMap)
{
}
