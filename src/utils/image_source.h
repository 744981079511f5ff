#pragma once

#include <QString>

namespace orvo {

// Where a picture comes from, and so how far it is trusted. Every text that arrives from the
// backend or from other users (avatars, channel icons, badges, message pictures, invitation
// tables) becomes a `web` source: only http and https addresses with a host are taken, so such a
// text can never make the client open a file, a device or a network share of this computer. The
// kit's own pictures and the files the user picked here have constructors of their own, called
// only with texts the client made itself.
class ImageSource {
public:
    enum class Kind { None, Web, Asset, LocalFile };

    ImageSource() = default;
    // An http or https address with a host; any other text gives a source of kind None (which
    // keeps the text, so a failure can name it).
    static ImageSource web(const QString& address);
    // One of the client's own pictures: "assets/…", without ".." or backslashes.
    static ImageSource asset(const QString& path);
    // A file on this computer that the user picked or pasted: a path, or a "file:///" address.
    static ImageSource localFile(const QString& path);

    Kind kind() const { return m_kind; }
    bool isValid() const { return m_kind != Kind::None; }
    // The text as given.
    const QString& text() const { return m_text; }
    // The path to read for an asset (below `assetRoot`) or a local file; empty for the others.
    QString filePath(const QString& assetRoot) const;
    // One text per source, distinct across kinds: the key of the loader's caches.
    QString key() const;

    bool operator==(const ImageSource&) const = default;

private:
    ImageSource(Kind kind, QString text) : m_kind(kind), m_text(std::move(text)) {}
    static ImageSource refused(const QString& text) { return {Kind::None, text}; }

    Kind m_kind = Kind::None;
    QString m_text;
};

} // namespace orvo
