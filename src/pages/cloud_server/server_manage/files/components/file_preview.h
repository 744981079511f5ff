#pragma once

#include "models/cloud_server/server_file.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <optional>

namespace orvo {

// A picture of a hosted server, loaded from its listing's web address without any API token and
// fitted into the panel with its proportions kept; a ring shows the progress while it loads. A
// video shows only a placeholder with its address: nothing is fetched or played.
class FilePreview : public DialogCard {
    Q_OBJECT
public:
    enum class State { Loading, Shown, Failed, Video };

    FilePreview(const QString& name, FileType type, const QString& address, QWidget* parent = nullptr);

    // Opens the preview of an image or a video over `context`'s window (a click outside closes
    // it); any other kind opens nothing and gives null.
    static FilePreview* show(QWidget* context, const QString& name, FileType type, const QString& address);

    State state() const { return m_state; }
    const QImage& image() const { return m_image; }
    // The progress the ring shows: bytes received of bytes expected, none while the size is
    // unknown.
    std::optional<double> progress() const;
    QWidget* body() const { return m_body; }

    QSize sizeHint() const override;

signals:
    void stateChanged(State state);

private:
    QCoro::Task<> load(QString address);
    void setState(State state);

    State m_state;
    QImage m_image;
    QWidget* m_body = nullptr;
    qint64 m_received = 0;
    qint64 m_expected = -1;
};

} // namespace orvo
