#pragma once

#include "engine/content/CatalogLoad.h"
#include "engine/content/ContentOperation.h"

namespace engine::content {

// Readies the content service: a catalog to work from (see CatalogLoad).
class InitializeOperation : public ContentOperation {
protected:
    void Advance() override;

private:
    CatalogLoad load_;
};

} // namespace engine::content
