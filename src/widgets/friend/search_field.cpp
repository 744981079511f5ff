#include "widgets/friend/search_field.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/account_icons.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kIconSize = 18;
constexpr int kIconInset = 10;
constexpr int kTextGap = 8;

} // namespace

SearchField::SearchField(const QString& hint, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)) {
    setMouseTracking(true);
    setCursor(Qt::IBeamCursor);
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(hint);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont f = m_edit->font();
    f.setPixelSize(14);
    m_edit->setFont(f);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        update();
        emit textChanged(text);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, &SearchField::submitted);
    applyColors();
    followTheme(this, [this] { applyColors(); });
}

QString SearchField::text() const {
    return m_edit->text();
}

void SearchField::setText(const QString& text) {
    m_edit->setText(text);
}

bool SearchField::showsClearIcon() const {
    // Blanks alone search for nothing, so there is nothing to clear.
    return !m_edit->text().trimmed().isEmpty();
}

QRect SearchField::clearIconRect() const {
    return QRect(width() - kIconInset - kIconSize, (height() - kIconSize) / 2, kIconSize, kIconSize);
}

void SearchField::clear() {
    m_edit->clear();
    m_edit->setFocus();
}

void SearchField::applyColors() {
    QPalette pal = m_edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, Qt::transparent);
        pal.setColor(group, QPalette::Text, ThemeHelper::textColor());
        pal.setColor(group, QPalette::PlaceholderText, ThemeHelper::secondaryTextColor());
        pal.setColor(group, QPalette::Highlight, ThemeHelper::primaryColor());
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    m_edit->setPalette(pal);
}

void SearchField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool focused = m_edit->hasFocus();
    const qreal pen = focused ? 1.5 : 1.0;
    p.setPen(QPen(focused ? ThemeHelper::primaryColor() : ThemeHelper::dividerColor(), pen));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), 8, 8);
    AccountIcons::paint(p, QRectF(kIconInset, (height() - kIconSize) / 2.0, kIconSize, kIconSize),
                        AccountIcon::Search, ThemeHelper::secondaryTextColor());
    if (showsClearIcon())
        AccountIcons::paint(p, QRectF(clearIconRect()), AccountIcon::Close,
                            ThemeHelper::withOpacity(ThemeHelper::iconColor(), 0.6));
}

void SearchField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int left = kIconInset + kIconSize + kTextGap;
    const int right = kIconInset + kIconSize + kTextGap;
    const int h = m_edit->sizeHint().height();
    m_edit->setGeometry(left, (height() - h) / 2, qMax(0, width() - left - right), h);
}

void SearchField::mouseMoveEvent(QMouseEvent* event) {
    setCursor(showsClearIcon() && clearIconRect().contains(event->position().toPoint())
                  ? Qt::PointingHandCursor
                  : Qt::IBeamCursor);
}

void SearchField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && showsClearIcon() &&
        clearIconRect().contains(event->position().toPoint()))
        clear();
    else
        m_edit->setFocus(Qt::MouseFocusReason);
}

bool SearchField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

} // namespace orvo
