#include "local_device_service.h"

#include "shared/app_globals.h"
#include "shared/playlist_input.h"
#include "shared/store_keys.h"
#include "storage_repository.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Qt's JSON and the simdjson-based document share no types, so the object is written out as text
// and parsed again.
JsonDocument jsonOf(const QJsonObject& object) {
    return JsonDocument::parse(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
} // namespace

LocalDeviceService::LocalDeviceService(StorageRepository& storage)
    : m_storage(storage) {}

QJsonArray LocalDeviceService::playlists() const {
    return QJsonDocument::fromJson(m_storage.get(store_keys::DEVICE_PLAYLISTS).toUtf8()).array();
}

void LocalDeviceService::savePlaylists(const QJsonArray& playlists) {
    m_storage.set(store_keys::DEVICE_PLAYLISTS,
                  QString::fromUtf8(QJsonDocument(playlists).toJson(QJsonDocument::Compact)));
}

QString LocalDeviceService::nextId() {
    const qint64 id = m_storage.get(store_keys::DEVICE_PLAYLIST_LAST_ID).toLongLong() + 1;
    m_storage.set(store_keys::DEVICE_PLAYLIST_LAST_ID, QString::number(id));
    return QString::number(id);
}

QCoro::Task<DeviceService::Registration> LocalDeviceService::authenticate() {
    Registration result;
    result.answered = true;
    result.registered = true;
    result.latestVersion = appGlobals().device.appVersion;
    result.parentSynced = true;
    result.data = jsonOf({{QStringLiteral("windows"),
                           QJsonObject{{QStringLiteral("version"), result.latestVersion}}},
                          {QStringLiteral("parent_synced"), QStringLiteral("1")},
                          {QStringLiteral("urls"), playlists()}});
    co_return result;
}

QCoro::Task<bool> LocalDeviceService::updatePin(QString) {
    co_return true;
}

QCoro::Task<bool> LocalDeviceService::deletePlaylist(QString playlistId) {
    QJsonArray list = playlists();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).toObject().value(QStringLiteral("id")).toString() == playlistId) {
            list.removeAt(i);
            savePlaylists(list);
            // Leaving at once matters, as the removal has shifted the indexes the loop runs on. An
            // unknown id falls through to false with nothing written.
            co_return true;
        }
    }
    co_return false;
}

QCoro::Task<DeviceService::SavedPlaylist>
LocalDeviceService::editPlaylist(QString playlistId, QString name, QString url) {
    SavedPlaylist result;
    // Refused as the device service on the web refuses them (422).
    if (!playlist_input::isAcceptableName(name) || playlist_input::hasControls(name) ||
        !playlist_input::isAcceptableUrl(url.trimmed())) {
        result.problem = SaveProblem::refused;
        co_return result;
    }
    QJsonArray list = playlists();
    qsizetype position = list.size();
    if (!playlistId.isEmpty()) {
        position = -1;
        for (qsizetype i = 0; i < list.size() && position < 0; ++i)
            if (list.at(i).toObject().value(QStringLiteral("id")).toString() == playlistId)
                position = i;
        if (position < 0) {
            result.problem = SaveProblem::missing;
            co_return result;
        }
    }
    const QJsonObject record{{QStringLiteral("id"), playlistId.isEmpty() ? nextId() : playlistId},
                             {QStringLiteral("name"), name.trimmed()},
                             {QStringLiteral("url"), url.trimmed()},
                             {QStringLiteral("is_protected"), 0}};
    if (position == list.size())
        list.append(record);
    else
        list.replace(position, record);
    savePlaylists(list);
    const JsonDocument saved = jsonOf(record);
    simdjson::dom::object object;
    if (saved.root().get_object().get(object) != simdjson::SUCCESS) {
        result.problem = SaveProblem::unreadable;
        co_return result;
    }
    result.playlist = PlayListModel::fromJson(JsonMap(object));
    co_return result;
}
