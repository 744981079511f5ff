#pragma once

#include "foundation/delta/delta_embed_renderer.h"
#include "utils/image_source.h"

#include <QCache>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

class QTextDocument;

namespace orvo {

// The renderer of {"image": address} embeds in message texts. The picture comes from
// ImageSource::fromAddress, so only web pictures and pictures in the client's own chat image
// folder are ever shown; any other address, and a picture that fails, draws the failure box
// (150 × 100, grey, a broken-picture icon over "图片加载失败"). A picture is shown at its own
// size, made smaller to at most kMaxWidth wide (and, so a freak proportion cannot make a row
// thousands of pixels high, kMaxHeight high). Until it has arrived its place is held by a
// box of the failure box's size. When one arrives, or fails, every document waiting for it is
// laid out again and picturesChanged() fires. Pictures live in the shared ImageLoader's cache
// only; the builder keeps no more than the sizes it has seen.
class CustomImageEmbedBuilder : public QObject, public DeltaEmbedRenderer {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 260;
    static constexpr int kMaxHeight = 520;
    static constexpr QSize kFailureSize{150, 100};

    explicit CustomImageEmbedBuilder(QObject* parent = nullptr);
    ~CustomImageEmbedBuilder() override;

    // The source an address of a message picture is read from.
    static ImageSource sourceOf(const QString& address);

    // What a click on a picture does with its address.
    void setClickAction(std::function<void(const QString& address)> action);
    void click(const QString& address) const;

    enum class State { Loading, Ready, Failed };
    State state(const QString& address) const;

    QSizeF size(const DeltaEmbed& embed, QTextDocument& document, int position) override;
    void paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed, QTextDocument& document,
               int position) override;

signals:
    // A picture arrived or failed; documents that show it are laid out again already.
    void picturesChanged();

private:
    QSize deviceBound() const;
    void arrived(const QString& sourceText);

    std::function<void(const QString&)> m_click;
    // The shown size of every picture seen, so a picture that left the image cache keeps its
    // place while it loads again.
    QCache<QString, QSize> m_sizes{4096};
    QHash<QString, QList<QPointer<QTextDocument>>> m_waiting;
};

} // namespace orvo
