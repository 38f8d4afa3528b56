#pragma once

#include "engine/routine/Routine.h"

namespace Common {

// What saving a session asks of the backend client. NetworkSourceRequesterScriptableObject implements it.
class ISessionRecordUploader {
public:
    virtual ~ISessionRecordUploader() = default;

    // Starts uploading the current player's stored records and returns at once: nothing waits for the
    // backend. Each file goes once the backend has it.
    virtual void UploadStoredRecordsBehind() = 0;
    // Tells the backend that the player trained the last played game of the AI course today; returns
    // at once.
    virtual void ReportTrainingDayBehind() = 0;
};

} // namespace Common
