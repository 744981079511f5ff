#pragma once

#include "models/cloud_server/file_item.h"

#include <QList>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QScrollArea;

namespace orvo {

class Clock;
class HoverableBreadcrumbSegment;

// The page's handlers behind the breadcrumb.
struct FileBreadcrumbActions {
    std::function<void()> onBack;
    std::function<void()> onForward;
    std::function<void()> onUp;
    std::function<void()> onHome;
    std::function<void()> onRefresh;
    std::function<void(const QString& folderPath)> onNavigate;
    std::function<void(const QList<FileItem>& files, const QString& relativePath)> onFilesDroppedOnPath;
};

// The file manager's lower bar, 36 px on the background colour: back, forward, up, home and
// refresh (always enabled; the page decides what applies), then the current folder's path as
// segments in a box that scrolls sideways when they are wider than it. It keeps no state: the
// segments are rebuilt for each path.
class FileBreadcrumb : public QWidget {
    Q_OBJECT
public:
    enum class Button { Back, Forward, Up, Home, Refresh };

    explicit FileBreadcrumb(const Clock& clock, QWidget* parent = nullptr);

    void setActions(FileBreadcrumbActions actions) { m_actions = std::move(actions); }
    void setCurrentPath(const QString& currentPath);

    QWidget* button(Button which) const { return m_buttons[int(which)]; }
    const QList<HoverableBreadcrumbSegment*>& segments() const { return m_segments; }
    QScrollArea* pathBox() const { return m_pathBox; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void run(Button which) const;

    const Clock& m_clock;
    FileBreadcrumbActions m_actions;
    QString m_currentPath;
    QWidget* m_buttons[5] = {};
    QScrollArea* m_pathBox = nullptr;
    QWidget* m_pathRow = nullptr;
    QHBoxLayout* m_pathLayout = nullptr;
    QList<HoverableBreadcrumbSegment*> m_segments;
};

} // namespace orvo
