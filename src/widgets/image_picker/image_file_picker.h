#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace orvo {

// What the user is asked to pick.
struct FilePickRequest {
    QString title;          // empty: the system's own title
    QString startFolder;    // empty: the system's choice
    QStringList extensions; // without the dot
    // Lets every file be picked as well (executables on Linux have no extension).
    bool allFilesToo = false;

    // A picture, starting in the user's pictures folder.
    static FilePickRequest picture(QStringList extensions);
};

// Asks the user for one file to open. The context's picker when one is registered (tests give a
// fake), else the native file dialog.
class ImageFilePicker {
public:
    virtual ~ImageFilePicker() = default;
    // One file; empty when nothing was chosen.
    virtual QCoro::Task<QString> pickFile(QPointer<QWidget> context, FilePickRequest request) = 0;

    static ImageFilePicker& instance();
};

class NativeImageFilePicker final : public ImageFilePicker {
public:
    QCoro::Task<QString> pickFile(QPointer<QWidget> context, FilePickRequest request) override;
};

} // namespace orvo
