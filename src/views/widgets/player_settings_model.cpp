#include "player_settings_model.h"

#include "media/media_player.h"
#include "platform/window_controller.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/store_keys.h"

#include <algorithm>
#include <cmath>

PlayerSettingsModel::PlayerSettingsModel(MediaPlayer* player, PlayerRepository& repository,
                                         StorageRepository& storage, Callbacks callbacks,
                                         QObject* parent)
    : QObject(parent)
    , m_player(player)
    , m_storage(storage)
    , m_callbacks(std::move(callbacks)) {
    m_subtitleSize = std::max(repository.getSubtitleSize(), MIN_SUBTITLE_SLIDER);
    const int corner = repository.getPicturePostion();
    m_pictureCorner = corner >= WindowController::TopRight && corner <= WindowController::BottomLeft
                          ? corner
                          : int(WindowController::BottomRight);
}

void PlayerSettingsModel::setOpen(bool open) {
    if (m_open == open)
        return;
    m_open = open;
    emit openChanged();
}

void PlayerSettingsModel::chooseSpeed(double speed) {
    if (speed != m_speed) {
        if (m_player)
            m_player->setSpeed(speed);
        m_speed = speed;
        emit changed();
    }
    close();
}

void PlayerSettingsModel::choosePictureCorner(int corner) {
    if (corner != m_pictureCorner) {
        m_storage.set(store_keys::PIP_POSITION, corner);
        m_pictureCorner = corner;
        emit changed();
    }
    close();
}

QString PlayerSettingsModel::subtitleSizeText(double size) {
    return store_keys::realText(size);
}

void PlayerSettingsModel::setSubtitleSizeFromSlider(double size) {
    size = std::clamp(size, MIN_SUBTITLE_SLIDER, MAX_SUBTITLE_SLIDER);
    m_subtitleSize = size;
    m_storage.set(store_keys::SUBTITLE_SIZE, size);
    emit changed();
    if (m_callbacks.onSubtitleSize)
        m_callbacks.onSubtitleSize(size);
}

void PlayerSettingsModel::chooseAspect(int aspect) {
    if (aspect != m_aspect && (aspect == 0 || aspect == 1)) {
        m_aspect = aspect;
        emit changed();
        if (m_callbacks.onAspectChange)
            m_callbacks.onAspectChange(aspect == 1);
    }
    close();
}
