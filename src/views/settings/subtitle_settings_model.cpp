#include "subtitle_settings_model.h"

#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/store_keys.h"

#include <algorithm>
#include <cmath>

SubtitleSettingsModel::SubtitleSettingsModel(StorageRepository& storage,
                                             const PlayerRepository& player, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_enabled(player.getSubtitleEnabled())
    , m_size(snapSize(player.getSubtitleSize()))
    , m_color(player.getSubtitleColor(false))
    , m_background(player.getSubtitleColor(true)) {}

// NaN and both infinities give the minimum. Otherwise 47 becomes 20 + round(2.7) * 10 = 50, and 45
// also becomes 50, as std::round takes halves away from zero.
double SubtitleSettingsModel::snapSize(double size) {
    if (!std::isfinite(size))
        return MIN_SIZE;
    const double clamped = std::clamp(size, MIN_SIZE, MAX_SIZE);
    return MIN_SIZE + std::round((clamped - MIN_SIZE) / SIZE_STEP) * SIZE_STEP;
}

void SubtitleSettingsModel::setEnabled(bool on) {
    if (m_enabled == on)
        return;
    m_enabled = on;
    emit changed();
}

void SubtitleSettingsModel::setSize(double size) {
    const double snapped = snapSize(size);
    // Exact comparison works here because snapped sizes are whole multiples of ten. Small slider
    // movements within one step send no signal.
    if (m_size == snapped)
        return;
    m_size = snapped;
    emit changed();
}

void SubtitleSettingsModel::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    emit changed();
}

void SubtitleSettingsModel::setBackground(const QColor& color) {
    if (m_background == color)
        return;
    m_background = color;
    emit changed();
}

void SubtitleSettingsModel::accept() {
    m_storage.set(store_keys::SUBTITLE_BACKGROUND_COLOR, quint32(m_background.rgba()));
    m_storage.set(store_keys::SUBTITLE_COLOR, quint32(m_color.rgba()));
    m_storage.set(store_keys::SUBTITLE_ENABLED, m_enabled);
    // Sizes are whole steps, so this is the "50.0" form the settings always wrote.
    m_storage.set(store_keys::SUBTITLE_SIZE, m_size);
}
