#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;
class QTimer;

namespace orvo {

// The key-value preference store.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual QVariant value(const QString& key, const QVariant& fallback = {}) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;
};

// QSettings in IniFormat: inside `folder` when given, else in the per-user location. Every reader
// sees a write at once; the file follows shortly after (kSyncDelayMs), in one go for a burst of
// writes, and at the latest when the store goes. So no caller waits for the disk: the chat
// editor saves its draft at every key.
class IniPreferences final : public Preferences {
public:
    static constexpr int kSyncDelayMs = 250;

    explicit IniPreferences(const QString& folder = {});
    ~IniPreferences() override;

    QVariant value(const QString& key, const QVariant& fallback = {}) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;
    QString fileName() const;
    // Writes what is pending to the file now.
    void sync();

private:
    void scheduleSync();

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QTimer> m_syncTimer;
};

} // namespace orvo
