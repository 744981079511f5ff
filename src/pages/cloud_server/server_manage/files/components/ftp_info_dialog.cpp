#include "pages/cloud_server/server_manage/files/components/ftp_info_dialog.h"

#include "app/app_context.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "services/clipboard_text.h"
#include "theme/theme_helper.h"
#include "utils/link_opener.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace t = file_dialog_texts;

namespace {

constexpr int kWidth = 400;
const QColor kNoteColor(0xFF9800);

void copyValue(const QString& value) {
    ClipboardText::instance().setText(value);
    ToastManager::showSuccess(t::kCopied);
}

// A value in a box of the background colour, one line, plain text.
class ValueBox : public QWidget {
public:
    ValueBox(QString value, QWidget* parent) : QWidget(parent), m_value(std::move(value)) {
        setFixedHeight(36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::backgroundColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        QFont f = font();
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(ThemeHelper::textColor());
        const QRect text = rect().adjusted(12, 0, -12, 0);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(f).elidedText(m_value, Qt::ElideRight, text.width()));
    }

private:
    QString m_value;
};

// The tutorial link: help icon and text in the primary colour, with the click cursor.
class TutorialLink : public QWidget {
public:
    TutorialLink(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(
            new DialogIcon(fileToolIcon(QStringLiteral("file_help")), 16, &ThemeHelper::primaryColor, this));
        row->addWidget(new ThemedLabel(t::kSftpTutorial, &ThemeHelper::primaryColor, 13, this));
        row->addStretch();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

QWidget* valueRow(const QString& label, const QString& value, std::function<void()> copy, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new ThemedLabel(label, &ThemeHelper::secondaryTextColor, 13, row));
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(new ValueBox(value, row), 1);
    auto* button =
        new DialogButton(fileToolIcon(QStringLiteral("file_copy_value")), 18, &ThemeHelper::textColor, row);
    button->setObjectName(QStringLiteral("copyButton"));
    QObject::connect(button, &QAbstractButton::clicked, row, [copy = std::move(copy)] { copy(); });
    line->addWidget(new CustomTooltip(button, t::kCopyTooltip, CustomTooltipOptions{}, row));
    column->addLayout(line);
    return row;
}

} // namespace

FtpInfoDialog::FtpInfoDialog(const CloudServer& server, QWidget* parent)
    : DialogCard(12, parent), m_address(sftpAddress(server)), m_userName(server.sftpUsername) {
    setObjectName(QStringLiteral("FtpInfoDialog"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(
        new DialogIcon(fileToolIcon(QStringLiteral("dns")), 24, &ThemeHelper::primaryColor, this));
    titleRow->addWidget(new ThemedLabel(t::kSftpTitle, &ThemeHelper::textColor, 18, this, QFont::DemiBold),
                        1);
    layout->addLayout(titleRow);

    layout->addWidget(valueRow(
        t::kSftpAddress, m_address, [this] { copyAddress(); }, this));
    layout->addWidget(valueRow(
        t::kUserName, m_userName, [this] { copyUserName(); }, this));
    auto* note = new ThemedLabel(
        t::kPasswordNote, [] { return kNoteColor; }, 13, this);
    note->setObjectName(QStringLiteral("passwordNote"));
    layout->addWidget(note);
    layout->addWidget(new TutorialLink([this] { openTutorial(); }, this));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new DialogButton(DialogButton::Kind::Filled, t::kClose, this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

QString FtpInfoDialog::sftpAddress(const CloudServer& server) {
    return QStringLiteral("sftp://") + server.allocation.ipAlias + QLatin1Char(':') +
           QString::number(server.node.daemonSFTP);
}

QCoro::Task<> FtpInfoDialog::show(QWidget* context, std::shared_ptr<CloudServer> server) {
    OverlayHost* host = hostFor(context, t::kSftpTitle);
    if (!host || !server)
        co_return;
    auto* dialog = new FtpInfoDialog(*server);
    QCoro::Task<QVariant> closed = host->showModal(dialog);
    co_await std::move(closed);
}

void FtpInfoDialog::copyAddress() const {
    copyValue(m_address);
}

void FtpInfoDialog::copyUserName() const {
    copyValue(m_userName);
}

void FtpInfoDialog::openTutorial() const {
    // Only an http or https site opens; anything else, or a failure, does nothing.
    LinkOpener::instance().open(AppContext::current().config().docsUrl + QStringLiteral("/post/15"));
}

} // namespace orvo
