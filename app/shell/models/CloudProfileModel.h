#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One profile the signed-in user uploaded to the cloud.
struct CloudProfile
{
    CloudProfile(int id = -1, const QString& device = QString(), const QString& profile = QString(),
                 const QString& date = QString(), const QString& path = QString())
        : ID(id)
        , device(device)
        , profile(profile)
        , date(date)
        , path(path)
    {
    }

    int ID;
    QString device; // shown before the profile's name
    QString profile;
    QString date; // display text
    QString path; // the file's location on the server
};
} // namespace ModelRows

// The cloud profiles of the download popup.
class CloudProfileModel : public RecordListModel<ModelRows::CloudProfile>
{
    Q_OBJECT
public:
    using CloudProfile = ModelRows::CloudProfile;
    enum Role { IdRole, DeviceRole, ProfileRole, DateRole, PathRole };

    explicit CloudProfileModel(QObject* parent = nullptr);

    using RecordListModel::isRow;
    using RecordListModel::rows;
    // The row of the profile with that id; -1 when none.
    int rowOfId(int id) const
    {
        return firstRowWhere([id](const CloudProfile& row) { return row.ID == id; });
    }
    void setProfileName(int row, const QString& name) { setRowData(row, name, ProfileRole); }

    void append(int id, const QString& device, const QString& profile, const QString& date, const QString& path)
    {
        appendRow(CloudProfile(id, device, profile, date, path));
    }
    void removeAtIndex(int index);
    void clearAll() { clearRows(ClearNotice::Reset); }
};
