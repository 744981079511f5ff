#pragma once

#include "models/channel/channel_son_group_permissions.h"
#include "widgets/channel/role_member_choice.h"

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// The editing rules of the permission overrides of one sub-channel or group, without a widget:
// the working entries, the baseline a reset restores, the selected entry, the catalogue new
// entries are built from, and the dirty flag. Records are values, so the baseline is a plain copy.
// Edits change the selected entry inside the working list, so the save sends what is shown.
// The dirty flag is set by every add, removal and permission change and cleared only by a save
// or a reset; it is never compared with the baseline.
class PermissionOverrideEdits {
public:
    using Entry = ChannelSonGroupPermissionsModel;
    using Catalogue = QList<ChannelPermissionsGroupSimpleModel>;

    // The loaded entries become the working list and the baseline; the first is selected.
    void load(QList<Entry> entries);
    void setCatalogue(Catalogue catalogue);
    bool hasCatalogue() const { return m_catalogue.has_value(); }

    const QList<Entry>& entries() const { return m_entries; }
    const QList<Entry>& baseline() const { return m_baseline; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool hasChanges() const { return m_hasChanges; }
    static QString keyOf(const Entry& entry) { return entry.roleOrUser.value_or(QString()); }
    // Whether the entry has a row in the list: a role with its role record, or a member with
    // its user record. Entries without one are kept and saved all the same.
    static bool hasRow(const Entry& entry);

    // -1 when nothing is selected.
    qsizetype selectedIndex() const { return m_selected; }
    QString selectedKey() const;
    // The selected entry's groups (none for an entry without them, or without a selection).
    QList<ChannelPermissionsGroupModel> currentGroups() const;

    // Selects the first entry with `key`; an unknown key changes nothing.
    void select(const QString& key);
    // Appends an entry for the choice (its groups from the catalogue, every flag "extends") and
    // selects it. False, with nothing changed, before the catalogue has loaded or when an entry
    // with the same key is already listed.
    bool add(const RoleMemberChoice& choice);
    // Removes every entry with `key`, then selects the first remaining one.
    void remove(const QString& key);
    // Sets one permission of the selected entry. False, with nothing changed, for a position
    // outside its groups or the flag it already has.
    bool setPermission(qsizetype group, qsizetype permission, const QString& flag);
    // Back to the baseline, the first entry selected.
    void reset();

    // The body of a save: every entry in list order, as its save object.
    Json saveBody() const;
    // The entries sent by a successful save become the baseline.
    void markSaved(QList<Entry> sent);

private:
    QList<Entry> m_entries;
    QList<Entry> m_baseline;
    std::optional<Catalogue> m_catalogue;
    qsizetype m_selected = -1;
    bool m_hasChanges = false;
};

} // namespace orvo
