#include "foundation/inert_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextObjectInterface>

namespace orvo {

// Lays out images as nothing.
class InertImageHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {0, 0}; }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

InertTextDocument::InertTextDocument(QObject* parent)
    : QTextDocument(parent), m_imageBlocker(new InertImageHandler(this)) {
    // Also ahead of any process-wide default provider.
    setResourceProvider([](const QUrl&) { return QVariant(); });
    refuseImages();
    connect(this, &QTextDocument::documentLayoutChanged, this, &InertTextDocument::refuseImages);
}

void InertTextDocument::refuseImages() {
    if (QAbstractTextDocumentLayout* layout = documentLayout())
        layout->registerHandler(QTextFormat::ImageObject, m_imageBlocker);
}

QVariant InertTextDocument::loadResource(int, const QUrl&) {
    return {};
}

} // namespace orvo

#include "inert_text_document.moc"
