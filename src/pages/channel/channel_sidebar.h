#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace orvo {

class ChannelHeader;
class DragAndDropLists;
class RemotePicture;

// The channel page's 260-wide sidebar frame: a divider-coloured right border, the server's
// banner picture (140 high, cropped to cover, darkened at the top) when it has one, the server
// header pinned at the top and the tree below it from 42 down. The tree is see-through, so it
// scrolls up over the banner.
class ChannelSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 260;
    static constexpr int kBannerHeight = 140;
    static constexpr int kHeaderHeight = 42;

    ChannelSidebar(ChannelHeader* header, DragAndDropLists* tree, QWidget* parent = nullptr);

    // The banner's address; none or empty shows no banner.
    void setBackground(const std::optional<QString>& address);
    bool hasBanner() const { return !m_background.isEmpty(); }
    RemotePicture* banner() const { return m_banner; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ChannelHeader* m_header;
    DragAndDropLists* m_tree;
    RemotePicture* m_banner;
    QString m_background;
};

} // namespace orvo
