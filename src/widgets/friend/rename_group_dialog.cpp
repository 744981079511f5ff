#include "widgets/friend/rename_group_dialog.h"

#include "foundation/async.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/friend/texts.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace texts = friend_widget_texts;

RenameGroupDialog::RenameGroupDialog(QString id, QString title, OnTitleChanged onTitleChanged, Save save,
                                     QWidget* parent)
    : DialogCard(12, parent), m_id(std::move(id)), m_onTitleChanged(std::move(onTitleChanged)),
      m_save(std::move(save)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    auto* heading = new QLabel(texts::kRenameGroup, this);
    QFont f = heading->font();
    f.setPixelSize(18);
    f.setWeight(QFont::DemiBold);
    heading->setFont(f);
    layout->addWidget(heading);
    m_field = new QLineEdit(title, this);
    m_field->setFixedWidth(360);
    m_field->setMinimumHeight(36);
    m_field->setPlaceholderText(texts::kRenameHint);
    layout->addWidget(m_field);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    m_cancel = new DialogButton(DialogButton::Kind::Text, texts::kCancel, this);
    m_confirm = new DialogButton(DialogButton::Kind::Filled, texts::kConfirm, this);
    actions->addWidget(m_cancel);
    actions->addWidget(m_confirm);
    layout->addLayout(actions);
    connect(m_cancel, &QPushButton::clicked, this, [this] { closeWith(); });
    connect(m_confirm, &QPushButton::clicked, this, &RenameGroupDialog::confirm);
    connect(m_field, &QLineEdit::returnPressed, this, &RenameGroupDialog::confirm);
    QTimer::singleShot(100, this, [this] {
        m_field->selectAll();
        m_field->setFocus();
    });
}

RenameGroupDialog* RenameGroupDialog::open(QWidget* context, QString id, QString title,
                                           OnTitleChanged onTitleChanged, Save save) {
    OverlayHost* host = DialogCard::hostFor(context, QStringLiteral("修改群组名称对话框"));
    if (!host)
        return nullptr;
    auto* dialog =
        new RenameGroupDialog(std::move(id), std::move(title), std::move(onTitleChanged), std::move(save));
    host->openModal(dialog);
    return dialog;
}

void RenameGroupDialog::confirm() {
    const QString title = m_field->text().trimmed();
    if (title.isEmpty() || m_saving)
        return;
    fireAndForget(save(title), QStringLiteral("修改群组名称"));
}

QCoro::Task<> RenameGroupDialog::save(QString title) {
    QPointer<RenameGroupDialog> self(this);
    setSaving(true);
    const Save saving = m_save;
    const OnTitleChanged changed = m_onTitleChanged;
    try {
        QCoro::Task<> request = saving(m_id, title);
        co_await std::move(request);
    } catch (const std::exception&) {
        // The API client has shown the failure; the dialog stays for another try.
        if (self)
            setSaving(false);
        co_return;
    }
    if (changed)
        changed(title);
    if (self)
        closeWith(title);
}

void RenameGroupDialog::setSaving(bool saving) {
    m_saving = saving;
    m_cancel->setEnabled(!saving);
    m_confirm->setEnabled(!saving);
    m_confirm->setBusy(saving, texts::kSaving);
}

} // namespace orvo
