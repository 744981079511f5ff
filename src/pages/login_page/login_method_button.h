#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace orvo {

class RemotePicture;

// One of the other sign-in ways: a 24 × 24 picture over a 12 px label in a frame of radius 8
// with a faint border. The mode switch's picture is tinted in the text colour. `picture` is one
// of the client's own "assets/…" pictures.
class LoginMethodButton : public QWidget {
    Q_OBJECT
public:
    LoginMethodButton(QString picture, QString label, bool tinted, std::function<void()> action,
                      QWidget* parent = nullptr);

    void setContent(QString picture, QString label);
    const QString& label() const { return m_label; }
    // Runs the action, as a click does.
    void click();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_label;
    bool m_tinted;
    std::function<void()> m_action;
    RemotePicture* m_picture;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace orvo
