#include "pages/channel/channel_sidebar.h"

#include "theme/theme_helper.h"
#include "widgets/channel/channel_header.h"
#include "widgets/drag_list/drag_and_drop_lists.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/remote_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace orvo {

ChannelSidebar::ChannelSidebar(ChannelHeader* header, DragAndDropLists* tree, QWidget* parent)
    : QWidget(parent), m_header(header), m_tree(tree), m_banner(new RemotePicture(this)) {
    setFixedWidth(kWidth);
    m_tree->setParent(this);
    m_header->setParent(this);
    m_header->raise();
    connect(m_banner, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    followTheme(this);
}

void ChannelSidebar::setBackground(const std::optional<QString>& address) {
    const QString next = address.value_or(QString());
    if (next == m_background)
        return;
    m_background = next;
    if (m_background.isEmpty())
        m_banner->clear();
    else
        m_banner->load(m_background, QSize(int(std::ceil(kWidth * devicePixelRatioF())),
                                           int(std::ceil(kBannerHeight * devicePixelRatioF()))));
    update();
}

void ChannelSidebar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int inner = width() - 1; // the border stays visible
    m_header->setGeometry(0, 0, inner, kHeaderHeight);
    m_tree->setGeometry(0, kHeaderHeight, inner, std::max(0, height() - kHeaderHeight));
}

void ChannelSidebar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (hasBanner()) {
        const QRectF band(0, 0, width() - 1, kBannerHeight);
        if (m_banner->isReady())
            RemotePicture::paintCover(p, m_banner->image(), band);
        QLinearGradient shade(band.topLeft(), band.bottomLeft());
        shade.setColorAt(0, QColor(0, 0, 0, 128));
        shade.setColorAt(0.5, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(band, shade);
    }
    p.fillRect(QRect(width() - 1, 0, 1, height()), ThemeHelper::dividerColor());
}

} // namespace orvo
