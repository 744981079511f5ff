#include "widgets/user/introduction_view.h"

#include "foundation/delta/delta_document.h"
#include "foundation/delta/delta_styler.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/rich_text/rich_text_theme.h"
#include "widgets/thin_scroll_bar.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace orvo {

IntroductionView::IntroductionView(const QString& introduction, QWidget* parent)
    : SafeTextBrowser(parent), m_introduction(introduction) {
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    restyle();
    followTheme(this, [this] { restyle(); });
}

void IntroductionView::restyle() {
    const RichTextStyles s = ThemeHelper::getRichTextEditorStyles();
    QPalette pal = palette();
    pal.setColor(QPalette::Text, s.paragraph.color);
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    // A thin bar without arrows: the view is at most 60 high.
    const QColor handle = ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.3);
    verticalScrollBar()->setStyleSheet(thinScrollBarStyle(Qt::Vertical, 4, handle));
    DeltaDocument::fromTextOrEmpty(m_introduction).writeTo(*document(), RichTextTheme::deltaStyle());
    updateGeometry();
}

QSize IntroductionView::sizeHint() const {
    const int content = int(std::ceil(document()->size().height()));
    return {SafeTextBrowser::sizeHint().width(), qBound(1, content, kMaxHeight)};
}

QSize IntroductionView::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void IntroductionView::resizeEvent(QResizeEvent* event) {
    SafeTextBrowser::resizeEvent(event);
    document()->setTextWidth(viewport()->width());
    const int wanted = sizeHint().height();
    if (height() != wanted)
        setFixedHeight(wanted);
}

void IntroductionView::paintEvent(QPaintEvent* event) {
    SafeTextBrowser::paintEvent(event);
    // Quote lines carry a bar at their left, which the document does not draw itself.
    const QList<QRectF> bars = DeltaStyler::quoteBarRects(*document(), RichTextTheme::deltaStyle());
    if (bars.isEmpty())
        return;
    QPainter p(viewport());
    p.translate(0, -verticalScrollBar()->value());
    for (const QRectF& bar : bars)
        p.fillRect(bar, ThemeHelper::getRichTextEditorStyles().quote.barColor);
}

} // namespace orvo
