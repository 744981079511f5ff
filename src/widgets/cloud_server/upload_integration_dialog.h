#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>

namespace orvo {

// Sharing an integration package: a modal dialog that a click outside does not close. Until the
// upload form exists it holds its title and the close cross.
class UploadIntegrationDialog : public DialogCard {
    Q_OBJECT
public:
    explicit UploadIntegrationDialog(QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window and completes when it has closed.
    static QCoro::Task<> show(QWidget* context);
};

} // namespace orvo
