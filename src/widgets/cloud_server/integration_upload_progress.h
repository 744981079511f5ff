#pragma once

#include <QWidget>

namespace orvo {

class AppButton;
class ThemedLabel;

// The upload dialog's whole content while a zip travels: a spinner with "正在上传文件..." and the
// cancel button, the percentage with one decimal over a thin bar, and the average speed.
class IntegrationUploadProgress : public QWidget {
    Q_OBJECT
public:
    explicit IntegrationUploadProgress(QWidget* parent = nullptr);

    // `progress` 0 to 1, `speed` in bytes per second.
    void showProgress(double progress, double speed);

    QString percentText() const;
    QString speedText() const;
    double barValue() const { return m_progress; }
    AppButton* cancelButton() const { return m_cancel; }

    static QString percentFor(double progress);
    static QString speedFor(double speed);

signals:
    void cancelRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Bar;

    ThemedLabel* m_percent = nullptr;
    ThemedLabel* m_speed = nullptr;
    Bar* m_bar = nullptr;
    AppButton* m_cancel = nullptr;
    double m_progress = 0;
};

} // namespace orvo
