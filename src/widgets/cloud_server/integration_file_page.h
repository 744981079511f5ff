#pragma once

#include <QWidget>

namespace orvo {

class AppButton;
class ThemedLabel;

// The upload dialog's file step while no upload runs: the heading and the zip hint, then the
// "选择文件" button, or once a file is stored the green view naming it with "重新选择文件".
class IntegrationFilePage : public QWidget {
    Q_OBJECT
public:
    explicit IntegrationFilePage(QWidget* parent = nullptr);

    // `fileName` empty: "未知文件".
    void showState(bool uploaded, bool selecting, const QString& fileName);

    AppButton* chooseButton() const { return m_choose; }
    AppButton* chooseAgainButton() const { return m_chooseAgain; }
    bool showsUploaded() const;
    QString uploadedFileName() const;

signals:
    void chooseRequested();
    void chooseAgainRequested();

private:
    QWidget* buildUploadedView();

    AppButton* m_choose = nullptr;
    QWidget* m_uploaded = nullptr;
    ThemedLabel* m_fileName = nullptr;
    AppButton* m_chooseAgain = nullptr;
};

} // namespace orvo
