#pragma once

#include <QTextEdit>
#include <memory>
#include <optional>

namespace orvo {

// The history's one read-only text overlay. Pressing in a row places it over the row's text,
// sharing the row's document, so the text can be drag-selected and copied (Ctrl+C); it goes when
// another row is pressed; copied text holds the emoji the row draws as pictures. A click (no
// selection made) on a link hands the link to the LinkOpener (which opens only http and https); a
// click on a picture reports it.
class ChatSelectionOverlay : public QTextEdit {
    Q_OBJECT
public:
    explicit ChatSelectionOverlay(QWidget* parent = nullptr);
    ~ChatSelectionOverlay() override;

    // Shows `document` at `rect` (the parent's coordinates), the selection cleared.
    void showDocument(std::shared_ptr<QTextDocument> document, const QRect& rect);
    // Keeps the document, moved to `rect`.
    void moveTo(const QRect& rect);
    // Hides the overlay and lets its document go.
    void release();
    const std::shared_ptr<QTextDocument>& shownDocument() const { return m_shown; }
    QString selectedText() const;
    void restyle();

signals:
    void imageClicked(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The selection as plain text, emoji pictures given back as their emoji.
    QMimeData* createMimeDataFromSelection() const override;

private:
    std::shared_ptr<QTextDocument> m_shown;
    QTextDocument* m_idle; // shown while nothing is
    QString m_pressedLink;
    std::optional<QString> m_pressedImage;
};

} // namespace orvo
