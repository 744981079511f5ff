#pragma once

#include "widgets/channel/channel_dialogs.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <optional>

class QAbstractButton;

namespace orvo {

// Stands in for a dialog of another screen until that screen is built: the dialog's title, a
// close button, a line on what is still to come and, where the dialog has one, its delete entry,
// which asks first, sends the delete, closes the card, hands the answered next sub-channel on and
// confirms with a toast.
class StandInDialogCard : public DialogCard {
    Q_OBJECT
public:
    struct DeleteEntry {
        QString label;    // the entry, and the title of its confirmation
        QString question; // the confirmation's text
        std::function<QCoro::Task<std::optional<QString>>()> request;
        QString doneToast;
        ChannelDeletedAction onDeleted;
    };

    StandInDialogCard(QString title, QString hint, std::optional<DeleteEntry> deleteEntry,
                      QWidget* parent = nullptr);

    // Opens the card over `context`'s window (a click outside closes it); null without an overlay.
    static StandInDialogCard* open(QWidget* context, QString title, QString hint,
                                  std::optional<DeleteEntry> deleteEntry);

    QString title() const { return m_title; }
    QAbstractButton* closeButton() const { return m_close; }
    QAbstractButton* deleteButton() const { return m_delete; } // null without a delete entry

private:
    void askDelete();

    QString m_title;
    std::optional<DeleteEntry> m_deleteEntry;
    QAbstractButton* m_close = nullptr;
    QAbstractButton* m_delete = nullptr;
};

} // namespace orvo
