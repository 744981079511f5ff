#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace orvo {

// The editor's save button, 200 × 48 on the highlight gradient with grain. Busy, a spinner
// stands in for the label, the button is drawn at 60 % and ignores clicks.
class DSTSaveButton : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{200, 48};

    DSTSaveButton(QString label, std::function<void()> onTap, QWidget* parent = nullptr);

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    void click();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF face() const;

    QString m_label;
    std::function<void()> m_onTap;
    bool m_busy = false;
    QVariantAnimation m_spin;
};

} // namespace orvo
