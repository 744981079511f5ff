#pragma once

#include <QString>
#include <QWidget>

namespace orvo {

class RemotePicture;

// The banner of the personal settings form: the picture at 16:9, 250 px wide, cropped to fill,
// with rounded corners. The placeholder loads from the client's resources; any other source is an
// address from the backend and loads from the network only when it is http or https (a path or
// a share is never read); a picture that cannot be loaded shows the disabled colour with a
// picture icon.
class BannerPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 141; // 16:9 of the width

    explicit BannerPicture(QWidget* parent = nullptr);

    void setSource(const QString& source);
    const QString& source() const { return m_source; }
    bool showsPicture() const;
    bool hasFailed() const;

    QSize sizeHint() const override { return QSize(kWidth, kHeight); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_source;
    RemotePicture* m_picture;
};

} // namespace orvo
