#pragma once

#include "foundation/json.h"

namespace orvo {

// What the DoNotStarveTogether editor asks of each of its tab pages. getFormData gives one
// configuration object (the cluster tab) or a list of them (the world tabs).
class DstTabPage {
public:
    virtual ~DstTabPage() = default;

    virtual Json getFormData() = 0;
    virtual bool hasUnsavedChanges() = 0;
    virtual void markAsSaved() = 0;
    virtual void resetToInitialValues() = 0;
};

} // namespace orvo
