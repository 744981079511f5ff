#pragma once

#include "widgets/dialogs/dialog_card.h"

namespace orvo {

// What the window shows while the client shuts down: a card with a spinning indicator in the
// primary colour above "正在退出...".
class ExitLoadingOverlay : public DialogCard {
    Q_OBJECT
public:
    explicit ExitLoadingOverlay(QWidget* parent = nullptr);
};

} // namespace orvo
