#include "widgets/drag_list/custom_programmatic_expansion_tile.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/drag_list/expansion_state_store.h"
#include "widgets/drag_list/texts.h"
#include "widgets/kit_drawing/line_icon_button.h"
#include "widgets/motion_curves.h"
#include "widgets/popup/custom_tooltip.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace orvo {

namespace {

constexpr int kTitlePadLeft = 12;
constexpr int kTitlePixelSize = 12;
constexpr int kAddBox = 20;
constexpr int kAddIcon = 16;
constexpr int kAddMarginRight = 4;
constexpr int kTrailingSpace = 12;
constexpr int kHeaderMinHeight = 32;

double easeIn(double t) {
    return easeInCurve().valueForProgress(t);
}

double easeOut(double t) {
    return easeOutCurve().valueForProgress(t);
}

// The header row: the section colour, the caller's title, the "+" button. A click toggles the
// tile; secondary-button presses go on to the section.
class HeaderRow : public QWidget {
public:
    HeaderRow(CustomProgrammaticExpansionTile* tile, QColor color, QWidget* parent)
        : QWidget(parent), m_tile(tile), m_color(color) {
        setAttribute(Qt::WA_Hover);
        setMinimumHeight(kHeaderMinHeight);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), m_color);
    }
    void enterEvent(QEnterEvent*) override { m_tile->setHovered(true); }
    void leaveEvent(QEvent*) override { m_tile->setHovered(false); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        m_pressed = true;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        const bool click = m_pressed && rect().contains(event->position().toPoint());
        m_pressed = false;
        if (click)
            m_tile->toggle();
    }

private:
    CustomProgrammaticExpansionTile* m_tile;
    QColor m_color;
    bool m_pressed = false;
};

} // namespace

CustomProgrammaticExpansionTile::CustomProgrammaticExpansionTile(Options options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_headerRow = new HeaderRow(this, m_options.sectionColor, this);
    auto* row = new QHBoxLayout(m_headerRow);
    row->setContentsMargins(std::max(0, kTitlePadLeft + m_options.titleShift), 0, kTrailingSpace, 0);
    row->setSpacing(0);
    if (m_options.header) {
        m_options.header->setParent(m_headerRow);
        row->addWidget(m_options.header, 1);
    } else {
        row->addStretch(1);
    }
    auto* add = new LineIconButton(LineIcon::Plus, kAddBox, kAddIcon, m_headerRow);
    add->setHoverCircle(false);
    add->setColor([] { return ThemeHelper::textColor(); });
    m_add = add;
    m_addTip = new CustomTooltip(m_add, drag_list_texts::kAdd, {false, QPoint(0, 16)}, m_headerRow);
    m_addTip->hide();
    row->addWidget(m_addTip);
    row->addSpacing(kAddMarginRight);
    connect(m_add, &QAbstractButton::clicked, this, [this] {
        if (m_options.onAdd)
            m_options.onAdd();
    });
    column->addWidget(m_headerRow);

    m_clip = new QWidget(this);
    m_clip->setFixedHeight(0);
    column->addWidget(m_clip);

    m_animation.setEasingCurve(QEasingCurve::Linear);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setProgress(v.toDouble()); });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        if (!m_expanded && m_progress <= 0.0)
            dropContent(); // closed and at rest: nothing of the content stays built
    });

    const std::optional<bool> remembered =
        m_options.stateStore ? m_options.stateStore->read(m_options.sectionKey) : std::nullopt;
    m_expanded = remembered.value_or(m_options.startExpanded);
    if (m_expanded) {
        ensureContent();
        setProgress(1.0); // no animation on first appearance
    }
    if (m_expanded != m_options.startExpanded) {
        // After the first frame, so the caller learns the state it did not give.
        QTimer::singleShot(0, this, [this] {
            if (m_options.onExpandedChanged)
                m_options.onExpandedChanged(m_expanded);
        });
    }
    applyHeaderStyle();
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, &CustomProgrammaticExpansionTile::applyHeaderStyle);
}

CustomProgrammaticExpansionTile::~CustomProgrammaticExpansionTile() {
    m_animation.stop();
}

double CustomProgrammaticExpansionTile::heightFactor() const {
    return easeIn(m_progress);
}

QColor CustomProgrammaticExpansionTile::backgroundColor() const {
    QColor c = m_options.sectionColor;
    c.setAlphaF(float(c.alphaF() * easeOut(m_progress)));
    return c;
}

void CustomProgrammaticExpansionTile::expand() {
    setExpanded(true);
}

void CustomProgrammaticExpansionTile::toggle() {
    setExpanded(!m_expanded);
}

void CustomProgrammaticExpansionTile::setExpanded(bool expanded) {
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    if (expanded)
        ensureContent();
    animateTo(expanded ? 1.0 : 0.0);
    if (m_options.stateStore)
        m_options.stateStore->write(m_options.sectionKey, expanded);
    if (m_options.onExpandedChanged)
        m_options.onExpandedChanged(expanded);
}

void CustomProgrammaticExpansionTile::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_addTip->setVisible(hovered && m_options.showAdd);
    applyHeaderStyle();
}

void CustomProgrammaticExpansionTile::applyHeaderStyle() {
    if (!m_options.header)
        return;
    QFont f = m_options.header->font();
    f.setPixelSize(kTitlePixelSize);
    m_options.header->setFont(f);
    QPalette p = m_options.header->palette();
    p.setColor(QPalette::WindowText,
               m_hovered ? ThemeHelper::textColor() : ThemeHelper::secondaryTextColor());
    m_options.header->setPalette(p);
    update();
}

void CustomProgrammaticExpansionTile::ensureContent() {
    if (m_content || !m_options.buildContent)
        return;
    m_content = m_options.buildContent();
    if (!m_content)
        return;
    m_content->setParent(m_clip);
    m_content->installEventFilter(this);
    m_content->show();
    layoutContent();
}

void CustomProgrammaticExpansionTile::dropContent() {
    if (!m_content)
        return;
    QWidget* content = m_content;
    m_content = nullptr;
    content->hide();
    content->deleteLater();
    layoutContent();
}

void CustomProgrammaticExpansionTile::animateTo(double target) {
    m_animation.stop();
    const double distance = std::abs(target - m_progress);
    if (distance <= 0.0) {
        setProgress(target);
        if (!m_expanded)
            dropContent();
        return;
    }
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(target);
    m_animation.setDuration(std::max(1, int(std::lround(kAnimationMs * distance))));
    m_animation.start();
}

void CustomProgrammaticExpansionTile::setProgress(double progress) {
    m_progress = progress;
    layoutContent();
    update();
}

void CustomProgrammaticExpansionTile::layoutContent() {
    int full = 0;
    if (m_content) {
        const int w = m_clip->width() > 0 ? m_clip->width() : width();
        full = m_content->hasHeightForWidth() ? m_content->heightForWidth(w) : m_content->sizeHint().height();
        m_content->setGeometry(0, 0, w, full);
    }
    m_clip->setFixedHeight(int(std::lround(full * heightFactor())));
}

void CustomProgrammaticExpansionTile::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutContent();
}

bool CustomProgrammaticExpansionTile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, &CustomProgrammaticExpansionTile::layoutContent);
    return QWidget::eventFilter(watched, event);
}

void CustomProgrammaticExpansionTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), backgroundColor());
}

} // namespace orvo
