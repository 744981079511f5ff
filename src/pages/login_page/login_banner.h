#pragma once

#include <QWidget>

namespace orvo {

class RemotePicture;

// The left panel of the sign-in page: a night-blue ground under the page picture (cover, 50 %),
// the logo and product name at the top left and the slogans in the middle. Always dark, in every
// theme.
class LoginBanner : public QWidget {
    Q_OBJECT
public:
    explicit LoginBanner(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RemotePicture* m_background;
    RemotePicture* m_logo;
};

} // namespace orvo
