#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace orvo {

// The file manager's loading bar: while loading, an indeterminate 2 px bar in the primary colour
// on a transparent track above a 1 px line in the divider colour at 20 %; otherwise it takes no
// space.
class LinearLoadingIndicator : public QWidget {
    Q_OBJECT
public:
    explicit LinearLoadingIndicator(QWidget* parent = nullptr);

    void setLoading(bool isLoading);
    bool isLoading() const { return m_loading; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation m_sweep;
    bool m_loading = false;
};

} // namespace orvo
