#include "pages/cloud_server/server_manage/files/components/upload_type_dialog.h"

#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace t = upload_list_texts;

namespace {

constexpr int kWidth = 400;
const QColor kOrange(0xFF9800);

// One choice: a round icon badge, the bold title over the smaller subtitle and a trailing arrow;
// hovering strengthens the border, badge and arrow in the primary colour and adds a soft shadow,
// over 150 ms. A click anywhere runs its action.
class OptionCard : public QWidget {
public:
    OptionCard(QIcon icon, QString title, QString subtitle, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), m_icon(std::move(icon)), m_title(std::move(title)),
          m_subtitle(std::move(subtitle)), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setFixedHeight(76);
        m_hover.setDuration(150);
        m_hover.setStartValue(0.0);
        m_hover.setEndValue(1.0);
        connect(&m_hover, &QVariantAnimation::valueChanged, this, [this] { update(); });
        followTheme(this);
    }

    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent*) override { setHovered(true); }
    void leaveEvent(QEvent*) override { setHovered(false); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }
    void paintEvent(QPaintEvent*) override {
        const qreal hover = m_hover.currentValue().isValid() ? m_hover.currentValue().toReal() : 0.0;
        const QColor primary = ThemeHelper::primaryColor();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
        if (hover > 0) {
            QPainterPath shadow;
            shadow.addRoundedRect(box.translated(0, 2), 12, 12);
            p.fillPath(shadow, ThemeHelper::withOpacity(primary, 0.12 * hover));
        }
        QPainterPath card;
        card.addRoundedRect(box, 12, 12);
        p.fillPath(card, ThemeHelper::cardColor());
        p.setPen(QPen(blend(ThemeHelper::dividerColor(), primary, hover), 1 + hover));
        p.drawPath(card);

        const QRectF badge(box.left() + 16, box.center().y() - 22, 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(primary, 0.12 + 0.13 * hover));
        p.drawEllipse(badge);
        TintedIcon(m_icon).paint(p, badge.adjusted(11, 11, -11, -11), primary);

        const QRectF text(badge.right() + 14, box.top() + 14, box.width() - badge.width() - 80,
                          box.height() - 28);
        QFont title = font();
        title.setPixelSize(15);
        title.setBold(true);
        p.setFont(title);
        p.setPen(ThemeHelper::textColor());
        p.drawText(text.adjusted(0, 0, 0, -text.height() / 2), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        QFont small = font();
        small.setPixelSize(12);
        p.setFont(small);
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(text.adjusted(0, text.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(small).elidedText(m_subtitle, Qt::ElideRight, int(text.width())));
        TintedIcon(fileToolIcon(QStringLiteral("nav_forward")))
            .paint(p, QRectF(box.right() - 36, box.center().y() - 10, 20, 20),
                   blend(ThemeHelper::secondaryTextColor(), primary, hover));
    }

private:
    static QColor blend(const QColor& from, const QColor& to, qreal t) {
        return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                from.greenF() + (to.greenF() - from.greenF()) * t,
                                from.blueF() + (to.blueF() - from.blueF()) * t,
                                from.alphaF() + (to.alphaF() - from.alphaF()) * t);
    }
    void setHovered(bool hovered) {
        if (m_hovered == hovered)
            return;
        m_hovered = hovered;
        m_hover.setDirection(hovered ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        if (m_hover.state() != QAbstractAnimation::Running)
            m_hover.start();
    }

    TintedIcon m_icon;
    QString m_title;
    QString m_subtitle;
    std::function<void()> m_onTap;
    bool m_hovered = false;
    QVariantAnimation m_hover;
};

// A note box in its colour, with its icon.
QWidget* noteBox(const QIcon& icon, const QString& text, QColor color, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("uploadNote"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#uploadNote { background: rgba(%1, %2, %3, 26); border-radius: 8px; }")
                           .arg(color.red())
                           .arg(color.green())
                           .arg(color.blue()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    row->addWidget(new DialogIcon(
                       icon, 16, [color] { return color; }, box),
                   0, Qt::AlignTop);
    auto* label = new ThemedLabel(
        text, [color] { return color; }, 12, box);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return box;
}

} // namespace

UploadTypeDialog::UploadTypeDialog(QWidget* parent) : DialogCard(12, parent) {
    setObjectName(QStringLiteral("UploadTypeDialog"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(
        new DialogIcon(fileToolIcon(QStringLiteral("cloud_upload")), 24, &ThemeHelper::primaryColor, this));
    titleRow->addWidget(new ThemedLabel(t::kTypeTitle, &ThemeHelper::textColor, 18, this, QFont::DemiBold),
                        1);
    layout->addLayout(titleRow);

    m_files = new OptionCard(
        cloudServerIcon(QStringLiteral("upload_file")), t::kUploadFiles, t::kUploadFilesHint,
        [this] { choose(UploadType::files); }, this);
    m_folder = new OptionCard(
        cloudServerIcon(QStringLiteral("folder")), t::kUploadFolder, t::kUploadFolderHint,
        [this] { choose(UploadType::folder); }, this);
    layout->addWidget(m_files);
    layout->addWidget(m_folder);

    layout->addWidget(new ThemedLabel(t::kNotes, &ThemeHelper::textColor, 14, this, QFont::DemiBold));
    layout->addWidget(
        noteBox(cloudServerIcon(QStringLiteral("warning")), t::kNoteStay, ThemeHelper::errorColor(), this));
    layout->addWidget(noteBox(cloudServerIcon(QStringLiteral("info")), t::kNoteArchive, kOrange, this));
    layout->addWidget(noteBox(cloudServerIcon(QStringLiteral("info")), t::kNoteDrop, kOrange, this));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QAbstractButton::clicked, this, [this] { choose(UploadType::cancel); });
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void UploadTypeDialog::choose(UploadType type) {
    closeWith(QVariant::fromValue(int(type)));
}

QCoro::Task<std::optional<UploadType>> UploadTypeDialog::show(QWidget* context) {
    OverlayHost* host = hostFor(context, t::kTypeTitle);
    if (!host)
        co_return std::nullopt;
    QCoro::Task<QVariant> closed = host->showModal(new UploadTypeDialog);
    const QVariant result = co_await std::move(closed);
    if (!result.isValid())
        co_return std::nullopt;
    co_return UploadType(result.toInt());
}

} // namespace orvo
