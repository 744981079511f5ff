#pragma once

#include "models/cloud_server/integration.h"
#include "widgets/form/tinted_icon.h"

#include <QWidget>

class QPlainTextEdit;

namespace orvo {

class UserAvatar;

// One integration package, a square: the name with a check while chosen, the author, the
// introduction (scrolling), the core; a strip with the like and dislike counts and the server
// version; a strip with the test verdict. It shows the counts only; a click anywhere on it
// reports the package.
class IntegrationCard : public QWidget {
    Q_OBJECT
public:
    explicit IntegrationCard(const Integration& integration, QWidget* parent = nullptr);

    const Integration& integration() const { return m_integration; }
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }

    // The verdict line for an "isTest" text: passed only for "true", failed only for "false".
    static QString verdictText(const QString& isTest);

signals:
    void clicked(const QString& integrationId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF introductionBox() const;

    Integration m_integration;
    bool m_chosen = false;
    bool m_pressed = false;
    UserAvatar* m_avatar;
    QPlainTextEdit* m_introduction;
    TintedIcon m_check;
    TintedIcon m_thumbUp;
    TintedIcon m_thumbDown;
};

} // namespace orvo
