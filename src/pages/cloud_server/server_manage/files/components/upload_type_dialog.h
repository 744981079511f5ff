#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

enum class UploadType { files, folder, cancel };

// The choice before an upload: files or a whole folder, with the notes on leaving the page, big
// folders and drops, and "取消".
class UploadTypeDialog : public DialogCard {
    Q_OBJECT
public:
    explicit UploadTypeDialog(QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window and yields the choice; nothing when it was dismissed
    // otherwise (a click outside), which callers treat like `cancel`.
    static QCoro::Task<std::optional<UploadType>> show(QWidget* context);

    // The two option cards and the cancel button, as a click on them does.
    void choose(UploadType type);
    QWidget* filesOption() const { return m_files; }
    QWidget* folderOption() const { return m_folder; }

private:
    QWidget* m_files = nullptr;
    QWidget* m_folder = nullptr;
};

} // namespace orvo
