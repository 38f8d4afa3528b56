/*
 * Supplies the status names and the failure path shared by the content operations; Fail ends an
 * operation for good, since Step does nothing once the status is set.
 */
#include "engine/content/ContentOperation.h"

#include "engine/core/Log.h"

namespace engine::content {

std::string_view StatusName(OperationStatus status) {
    switch (status) {
    case OperationStatus::None:
        return "None";
    case OperationStatus::Succeeded:
        return "Succeeded";
    case OperationStatus::Failed:
        return "Failed";
    }
    return "None";
}

void ContentOperation::Fail(std::string error) {
    // Logged before the text is moved into error_.
    Log::Error("Content: " + error);
    error_ = std::move(error);
    status_ = OperationStatus::Failed;
}

} // namespace engine::content
