#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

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

// QSettings in IniFormat: inside `folder` when given, else in the per-user location.
class IniPreferences final : public Preferences {
public:
    explicit IniPreferences(const QString& folder = {});
    ~IniPreferences() override;

    QVariant value(const QString& key, const QVariant& fallback = {}) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;
    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace orvo
