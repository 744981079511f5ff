#pragma once

#include <QTextDocument>

namespace orvo {

// A text document for HTML from outside that never loads anything: no images, style sheets or
// other resources, neither local files nor network addresses. The stock document falls back to
// reading local files itself when its view returns nothing, and the stock image handler reads an
// image's file by its name when the document gives it no data, so both are refused here: images
// are laid out as nothing, on every layout the document gets.
class InertTextDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit InertTextDocument(QObject* parent = nullptr);

    // Registers the image refusal with the current layout again (a view that replaced the
    // layout calls it; the document does so itself on documentLayoutChanged).
    void refuseImages();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QObject* m_imageBlocker;
};

} // namespace orvo
