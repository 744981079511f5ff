#include "pages/cloud_server/server_manage/files/components/file_breadcrumb.h"

#include "pages/cloud_server/server_manage/files/components/breadcrumb_segments.h"
#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"
#include "pages/cloud_server/server_manage/files/components/hoverable_breadcrumb_segment.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/thin_scroll_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace orvo {

namespace t = file_manager_texts;

namespace {

constexpr int kBarHeight = 36;
constexpr int kIconSize = 20;
constexpr int kButtonSize = 28;
constexpr int kChevronSize = 16;
constexpr int kPathBoxHeight = 28;

// A navigation button: a 20 px glyph in the text colour, tinted while hovered.
class NavigationButton : public QWidget {
public:
    NavigationButton(QIcon icon, std::function<void()> onTap, QWidget* parent = nullptr)
        : QWidget(parent), m_icon(std::move(icon)), m_onTap(std::move(onTap)) {
        setFixedSize(kButtonSize, kButtonSize);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void enterEvent(QEnterEvent*) override {
        m_hovered = true;
        update();
    }
    void leaveEvent(QEvent*) override {
        m_hovered = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_hovered) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 4, 4);
            p.fillPath(path, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.1));
        }
        const QPointF origin((width() - kIconSize) / 2.0, (height() - kIconSize) / 2.0);
        m_icon.paint(p, QRectF(origin, QSizeF(kIconSize, kIconSize)), ThemeHelper::textColor());
    }

private:
    TintedIcon m_icon;
    std::function<void()> m_onTap;
    bool m_hovered = false;
};

class Chevron : public QWidget {
public:
    explicit Chevron(QWidget* parent)
        : QWidget(parent), m_icon(fileToolIcon(QStringLiteral("chevron_right"))) {
        setFixedSize(kChevronSize, kChevronSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_icon.paint(p, QRectF(rect()), ThemeHelper::secondaryTextColor());
    }

private:
    TintedIcon m_icon;
};

// The path box's frame: the card colour, a 1 px divider-coloured border and 4 px corners.
class PathFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

} // namespace

FileBreadcrumb::FileBreadcrumb(const Clock& clock, QWidget* parent) : QWidget(parent), m_clock(clock) {
    setFixedHeight(kBarHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(2);
    struct Spec {
        const char* icon;
        QString tooltip;
    };
    const Spec specs[5] = {{"nav_back", t::kBack},
                           {"nav_forward", t::kForward},
                           {"nav_up", t::kUp},
                           {"nav_home", t::kHome},
                           {"nav_refresh", t::kRefresh}};
    for (int i = 0; i < 5; ++i) {
        auto* button = new NavigationButton(fileToolIcon(QString::fromLatin1(specs[i].icon)),
                                            [this, i] { run(Button(i)); });
        m_buttons[i] = button;
        row->addWidget(
            new CustomTooltip(button, specs[i].tooltip, CustomTooltipOptions{false, QPoint(0, 16)}));
    }
    row->addSpacing(8);

    auto* frame = new PathFrame(this);
    frame->setFixedHeight(kPathBoxHeight);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    m_pathBox = new QScrollArea(frame);
    m_pathBox->setFrameShape(QFrame::NoFrame);
    m_pathBox->setWidgetResizable(true);
    m_pathBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pathBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pathBox->viewport()->setAutoFillBackground(false);
    useThinScrollBars(m_pathBox, 3);
    m_pathRow = new QWidget;
    m_pathRow->setAutoFillBackground(false);
    m_pathLayout = new QHBoxLayout(m_pathRow);
    m_pathLayout->setContentsMargins(4, 0, 4, 0);
    m_pathLayout->setSpacing(0);
    m_pathBox->setWidget(m_pathRow);
    frameLayout->addWidget(m_pathBox);
    row->addWidget(frame, 1);

    followTheme(this);
    setCurrentPath(QStringLiteral("/"));
}

void FileBreadcrumb::run(Button which) const {
    const std::function<void()>* actions[5] = {&m_actions.onBack, &m_actions.onForward, &m_actions.onUp,
                                               &m_actions.onHome, &m_actions.onRefresh};
    if (*actions[int(which)])
        (*actions[int(which)])();
}

void FileBreadcrumb::setCurrentPath(const QString& currentPath) {
    if (currentPath == m_currentPath && !m_segments.isEmpty())
        return;
    m_currentPath = currentPath;
    // Later: a segment's own click may have led here.
    while (QLayoutItem* item = m_pathLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_segments.clear();
    const QList<BreadcrumbSegment> segments = breadcrumbSegments(currentPath);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const BreadcrumbSegment& s = segments[i];
        if (i > 0)
            m_pathLayout->addWidget(new Chevron(m_pathRow), 0, Qt::AlignVCenter);
        auto* segment =
            new HoverableBreadcrumbSegment(s.label, s.isCurrent, s.relativePath, m_clock, m_pathRow);
        segment->setOnTap([this, folder = s.folderPath] {
            if (m_actions.onNavigate)
                m_actions.onNavigate(folder);
        });
        segment->setOnFilesDropped([this](const QList<FileItem>& files, const QString& relativePath) {
            if (m_actions.onFilesDroppedOnPath)
                m_actions.onFilesDroppedOnPath(files, relativePath);
        });
        m_pathLayout->addWidget(segment, 0, Qt::AlignVCenter);
        m_segments.append(segment);
    }
    m_pathLayout->addStretch();
    // The deepest folder stays in sight once the new row is laid out.
    QTimer::singleShot(0, m_pathBox, [box = m_pathBox] {
        box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
    });
}

void FileBreadcrumb::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
    p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
}

} // namespace orvo
