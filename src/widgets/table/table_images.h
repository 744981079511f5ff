#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace orvo {

// The pictures of painted views (table cells, grid cards): asks the shared ImageLoader for each
// picture and size while it is not cached, repaints the view when one arrives. A picture that
// the cache has let go is asked for again when it is next painted; failures leave the
// placeholder and are not asked again.
class TableImages : public QObject {
public:
    explicit TableImages(QWidget* view);
    // The picture at the web address `source` (pictures come from the backend) scaled to cover
    // `size` logical pixels, or a null image while it is not there or when it never loads.
    QImage get(const QString& source, int size);

private:
    QCoro::Task<> load(QString source, QSize pixels, QString key);

    QPointer<QWidget> m_view;
    QSet<QString> m_loading;
    QSet<QString> m_failed;
    bool m_connected = false;
};

} // namespace orvo
