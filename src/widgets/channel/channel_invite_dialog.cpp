#include "widgets/channel/channel_invite_dialog.h"

#include "widgets/channel/channel_invite_dialog_texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

} // namespace

QWidget* ChannelInviteDialog::create(const ChannelInviteDialogArgs& args, QWidget* parent) {
    namespace t = channel_invite_texts;
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("channelInviteDialog"));
    dialog->setWindowTitle(t::title);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(plainLabel(t::invites.arg(args.nickname), dialog, "inviter"));
    layout->addWidget(plainLabel(args.channelName, dialog, "channelName"));
    layout->addWidget(plainLabel(t::code.arg(args.code), dialog, "code"));
    layout->addWidget(
        plainLabel(t::counts.arg(args.channelNum).arg(args.channelOnlineNum), dialog, "counts"));
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(t::close, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

QWidget* ChannelInviteDialog::show(const ChannelInviteDialogArgs& args, QWidget* context) {
    QWidget* dialog = create(args, context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(0, dialog, [dialog] { dialog->show(); });
    return dialog;
}

} // namespace orvo
