#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

namespace orvo {

class AppButton;
class FlatTextButton;

// The bar that floats over the bottom edge of a settings page while it has unsaved changes: the
// message in the error colour, "重置" and "保存". It lies over its parent widget (the page's layered
// area), pinned to its left, right and bottom edges and above the parent's other children; without
// changes it is hidden. It only reports the presses: the page owns the values.
class SaveBar : public QWidget {
    Q_OBJECT
public:
    explicit SaveBar(QWidget* parent);

    bool hasChanges() const { return m_hasChanges; }
    void setHasChanges(bool hasChanges);
    bool isSaving() const { return m_saving; }
    void setSaving(bool saving);
    QString message() const { return m_message; }
    // Empty restores the default "注意！你尚未保存更改！".
    void setMessage(const QString& message);

    FlatTextButton* resetButton() const { return m_reset; }
    AppButton* saveButton() const { return m_save; }
    // The bar's box (inside the margins and the shadow room) in its own coordinates.
    QRect boxRect() const;

    QSize sizeHint() const override;

signals:
    void resetRequested();
    void saveRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pin();
    void layoutRow();

    bool m_hasChanges = false;
    bool m_saving = false;
    QString m_message;
    QString m_elided;
    QFont m_messageFont;
    FlatTextButton* m_reset = nullptr;
    AppButton* m_save = nullptr;
};

} // namespace orvo
