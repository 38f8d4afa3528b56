/*
 * Steps the catalog load and passes its outcome on as its own.
 */
#include "engine/content/InitializeOperation.h"

namespace engine::content {

void InitializeOperation::Advance() {
    if (!load_.Step()) return;
    if (load_.succeeded())
        Succeed();
    else
        Fail(load_.error());
}

} // namespace engine::content
