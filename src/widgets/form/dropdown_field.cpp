#include "widgets/form/dropdown_field.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/dropdown_menu_list.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/anchored_popup.h"
#include "widgets/popup/popup_panel.h"
#include "widgets/popup/popup_placement.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace orvo {

namespace {

constexpr int kLabelLeft = 8;
constexpr int kArrowSize = 20;
constexpr int kArrowRight = 20; // the arrow ends this far from the right edge
constexpr qreal kRadius = 6;
constexpr int kFontPixels = 14;
constexpr int kHoverMs = 150;
constexpr int kMenuGap = 4;

// A scroll area as tall as its list, up to the menu's maximum.
class MenuScroll : public QScrollArea {
public:
    explicit MenuScroll(DropdownMenuList* list) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
        setWidget(list);
        list->setAutoFillBackground(false); // setWidget turned it on: the panel's card shows through
        setFocusProxy(list);
    }
    QSize sizeHint() const override {
        const QSize list = widget()->sizeHint();
        return QSize(list.width(), qMin(list.height(), DropdownField::kMenuMaxHeight));
    }
};

} // namespace

DropdownField::DropdownField(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    m_font = AppTheme::baseFont();
    m_font.setPixelSize(kFontPixels);
    m_font.setWeight(QFont::Normal);
    m_hoverAnimation.setDuration(kHoverMs);
    m_hoverAnimation.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&m_hoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_hover = v.toReal();
        update();
    });
    m_popup = new AnchoredPopup(this, this);
    connect(m_popup, &AnchoredPopup::outsideTapped, this, &DropdownField::closeMenu);
    followTheme(this);
}

DropdownField::~DropdownField() {
    m_popup->blockSignals(true);
    m_popup->close();
}

void DropdownField::setOptions(const DropdownOptions& options) {
    if (options == m_options)
        return;
    m_options = options;
    closeMenu();
    elide();
}

void DropdownField::setValue(const std::optional<QString>& value) {
    if (value == m_value)
        return;
    m_value = value;
    elide();
}

QString DropdownField::shownLabel() const {
    if (!m_value)
        return {};
    for (const DropdownOption& option : m_options)
        if (option.value == *m_value)
            return option.label;
    return {};
}

bool DropdownField::isMenuOpen() const {
    return m_popup->isOpen();
}

DropdownMenuList* DropdownField::menuList() const {
    return m_list;
}

void DropdownField::openMenu() {
    if (!isEnabled() || isMenuOpen())
        return;
    auto* list = new DropdownMenuList(m_options, m_value);
    connect(list, &DropdownMenuList::chosen, this, &DropdownField::choose);
    connect(list, &DropdownMenuList::cancelled, this, [this] {
        closeMenu();
        setFocus(Qt::OtherFocusReason);
    });
    auto* scroll = new MenuScroll(list);
    AnchoredPopup::Options options;
    options.closeOnOutsideTap = true;
    const auto placer = [](const QRect& anchor, const QSize& box, const QRect& bounds) {
        return placeDropdownMenu(anchor, box, bounds, kMenuGap);
    };
    if (!m_popup->open(scroll, placer, options))
        return;
    m_list = list;
    // Show the current entry when the list scrolls.
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_value && m_options[i].value == *m_value) {
            scroll->ensureVisible(0, list->entryRect(i).center().y(), 0, list->entryRect(i).height());
            break;
        }
    }
    list->setFocus(Qt::PopupFocusReason);
}

void DropdownField::closeMenu() {
    m_popup->close();
    m_list = nullptr;
}

void DropdownField::choose(const QString& value) {
    const bool same = m_value && *m_value == value;
    closeMenu();
    if (!same)
        emit changed(value);
}

QSize DropdownField::sizeHint() const {
    return QSize(240, kHeight);
}

QSize DropdownField::minimumSizeHint() const {
    return QSize(kLabelLeft + kArrowSize + kArrowRight + 20, kHeight);
}

void DropdownField::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hoverAnimation.stop();
    m_hoverAnimation.setStartValue(m_hover);
    m_hoverAnimation.setEndValue(hovered ? 1.0 : 0.0);
    m_hoverAnimation.start();
}

void DropdownField::elide() {
    const QFontMetrics fm(m_font);
    const int room = width() - kLabelLeft - kArrowSize - kArrowRight - 8;
    m_elided = fm.elidedText(shownLabel(), Qt::ElideRight, qMax(0, room));
    update();
}

void DropdownField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = ThemeHelper::dialogHoverColor();
    fill.setAlphaF(float(fill.alphaF() * m_hover));
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    p.setFont(m_font);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(kLabelLeft, 0, width() - kLabelLeft, height()), Qt::AlignVCenter | Qt::AlignLeft,
               m_elided);

    // The down arrow, turning half a turn while hovered.
    QColor arrow = ThemeHelper::iconColor();
    if (!isEnabled())
        arrow = ThemeHelper::withOpacity(arrow, 0.5);
    QPen pen(arrow, 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.translate(width() - kArrowRight - kArrowSize / 2.0, height() / 2.0);
    p.rotate(180.0 * m_hover);
    static constexpr QPointF kChevron[] = {{-5, -2.5}, {0, 2.5}, {5, -2.5}};
    p.drawPolyline(kChevron, 3);
}

void DropdownField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    elide();
}

void DropdownField::enterEvent(QEnterEvent* event) {
    if (isEnabled())
        setHovered(true);
    QWidget::enterEvent(event);
}

void DropdownField::leaveEvent(QEvent* event) {
    setHovered(false);
    QWidget::leaveEvent(event);
}

void DropdownField::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void DropdownField::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (std::exchange(m_pressed, false) && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        openMenu();
}

void DropdownField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        openMenu();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DropdownField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            closeMenu();
            setHovered(false);
        }
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace orvo
