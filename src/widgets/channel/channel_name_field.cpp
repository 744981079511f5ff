#include "widgets/channel/channel_name_field.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace orvo {

namespace {

constexpr qreal kRadius = 8;
constexpr int kPadX = 12;
constexpr int kHeight = 44;
constexpr int kFontPixels = 14;

} // namespace

ChannelNameField::ChannelNameField(Look look, const QString& hint, QWidget* parent)
    : QWidget(parent), m_look(look), m_edit(new QLineEdit(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kPadX, 0, kPadX, 0);
    QFont font = AppTheme::baseFont();
    font.setPixelSize(kFontPixels);
    font.setWeight(QFont::Medium);
    m_edit->setFont(font);
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(hint);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->installEventFilter(this);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::returnPressed, this, &ChannelNameField::submitted);
    applyColors();
    followTheme(this, [this] { applyColors(); });
}

QString ChannelNameField::text() const {
    return m_edit->text();
}

void ChannelNameField::setText(const QString& text) {
    m_edit->setText(text);
}

QSize ChannelNameField::sizeHint() const {
    return QSize(240, kHeight);
}

void ChannelNameField::applyColors() {
    QPalette pal = m_edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, Qt::transparent);
        pal.setColor(group, QPalette::Text, ThemeHelper::textColor());
        pal.setColor(group, QPalette::PlaceholderText, ThemeHelper::secondaryTextColor());
        pal.setColor(group, QPalette::Highlight, ThemeHelper::primaryColor());
    }
    m_edit->setPalette(pal);
}

bool ChannelNameField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

void ChannelNameField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool focused = m_edit->hasFocus() && m_look == Look::Outlined;
    p.setPen(QPen(focused ? ThemeHelper::primaryColor()
                          : ThemeHelper::withOpacity(ThemeHelper::secondaryTextColor(), 0.25),
                  focused ? 2 : 1));
    p.setBrush(m_look == Look::Filled ? QBrush(ThemeHelper::backgroundColor()) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(box, kRadius, kRadius);
}

} // namespace orvo
