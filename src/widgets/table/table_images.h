#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace orvo {

// The pictures of table cells: asks the shared ImageLoader once per picture and size, repaints
// the view when one arrives. Failures leave the placeholder and are not asked again.
class TableImages : public QObject {
public:
    explicit TableImages(QWidget* view);
    // The picture at the web address `source` (cell pictures come from the backend) scaled to
    // cover `size` logical pixels, or a null image while it is not there or when it never loads.
    QImage get(const QString& source, int size);

private:
    QPointer<QWidget> m_view;
    QSet<QString> m_requested;
    bool m_connected = false;
};

} // namespace orvo
