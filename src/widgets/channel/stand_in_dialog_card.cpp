#include "widgets/channel/stand_in_dialog_card.h"

#include "theme/theme_helper.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_texts;

namespace {
constexpr int kWidth = 420;
}

StandInDialogCard::StandInDialogCard(QString title, QString hint, std::optional<DeleteEntry> deleteEntry,
                                     QWidget* parent)
    : DialogCard(12, parent), m_title(std::move(title)), m_deleteEntry(std::move(deleteEntry)) {
    setObjectName(QStringLiteral("StandInDialogCard"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(16);

    auto* header = new QHBoxLayout;
    auto* heading = new ThemedLabel(
        m_title, [] { return ThemeHelper::textColor(); }, 18, this, QFont::Bold);
    heading->setObjectName(QStringLiteral("title"));
    heading->setWordWrap(true);
    header->addWidget(heading, 1);
    auto* close = new DialogButton(
        shellIcon(QStringLiteral("close")), 20, [] { return ThemeHelper::iconColor(); }, this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(QVariant()); });
    m_close = close;
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);

    layout->addWidget(new ThemedLabel(
        hint, [] { return ThemeHelper::secondaryTextColor(); }, 13, this));

    if (m_deleteEntry) {
        auto* remove = new DialogButton(DialogButton::Kind::Text, m_deleteEntry->label, this);
        remove->setObjectName(QStringLiteral("deleteButton"));
        remove->setColor([] { return channel_colors::kRed; });
        connect(remove, &QAbstractButton::clicked, this, &StandInDialogCard::askDelete);
        m_delete = remove;
        layout->addWidget(remove, 0, Qt::AlignLeft);
    }
}

StandInDialogCard* StandInDialogCard::open(QWidget* context, QString title, QString hint,
                                           std::optional<DeleteEntry> deleteEntry) {
    OverlayHost* host = hostFor(context, title);
    if (!host)
        return nullptr;
    auto* card = new StandInDialogCard(std::move(title), std::move(hint), std::move(deleteEntry));
    host->openModal(card);
    return card;
}

void StandInDialogCard::askDelete() {
    if (!m_deleteEntry)
        return;
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("delete"));
    options.iconColor = channel_colors::kRed;
    QPointer<StandInDialogCard> self(this);
    const DeleteEntry entry = *m_deleteEntry;
    options.onConfirm = [self, entry]() -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> request = entry.request();
        const std::optional<QString> next = co_await std::move(request);
        if (self)
            self->closeWith(true);
        if (entry.onDeleted)
            entry.onDeleted(next);
        ToastManager::showSuccess(entry.doneToast);
    };
    showConfirmDialog(this, entry.label, entry.question, std::move(options));
}

} // namespace orvo
