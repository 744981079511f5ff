#pragma once

#include "os/platform_traits.h"

#include <QString>

namespace orvo {

// How a "file:///" address names a path: Windows drops the slash before a drive letter.
enum class LocalPathStyle { Unix, Windows };
inline constexpr LocalPathStyle kNativePathStyle =
    os::kDriveLetterPaths ? LocalPathStyle::Windows : LocalPathStyle::Unix;

// The local path a picture address of a message names: a "file:///" address becomes its
// (percent-decoded) path, "file:///C:/x" → "C:/x" on Windows and "file:///home/u/x.png" →
// "/home/u/x.png" elsewhere; a text without a scheme is a path already and comes back as it is.
// Empty for everything else: web addresses, "file://host/…" shares, other schemes, "".
QString localPathFromImageAddress(const QString& address, LocalPathStyle style = kNativePathStyle);

// Where a picture comes from, and so how far it is trusted. Every text that arrives from the
// backend or from other users (avatars, channel icons, badges, invitation tables) becomes a `web`
// source: only http and https addresses with a host are taken, so such a text can never make the
// client open a file, a device or a network share of this computer. A picture a message names
// goes through fromAddress: a web source, or a local file that the loader reads only inside a
// folder the client trusts as its own (ImageLoader::trustFolder). The kit's own pictures and a
// file the user has just picked have constructors of their own, called only with texts the
// client made itself.
class ImageSource {
public:
    enum class Kind { None, Web, Asset, LocalFile, PickedFile };

    ImageSource() = default;
    // An http or https address with a host; any other text gives a source of kind None (which
    // keeps the text, so a failure can name it).
    static ImageSource web(const QString& address);
    // One of the client's own pictures: "assets/…", without ".." or backslashes.
    static ImageSource asset(const QString& path);
    // A file of one of the client's own folders, named by an absolute path; the loader reads it
    // only when its real place lies inside a trusted folder. Network shares ("\\host\…",
    // "//host/…") and anything with a scheme give kind None.
    static ImageSource localFile(const QString& path);
    // The file the user has just picked in a file dialog, read wherever it lies: a path, never
    // an address.
    static ImageSource pickedFile(const QString& path);
    // A picture address as messages hold it: "http://" and "https://" from the network, any
    // other text through localPathFromImageAddress as a local file.
    static ImageSource fromAddress(const QString& address);

    Kind kind() const { return m_kind; }
    bool isValid() const { return m_kind != Kind::None; }
    // The text as given.
    const QString& text() const { return m_text; }
    // The path to read for an asset (below `assetRoot`) or a file; empty for the others.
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
