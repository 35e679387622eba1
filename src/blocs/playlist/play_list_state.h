/*
 * Holds the playlists and the selected id, both without a value until first set. copyWith reads a
 * missing argument as "keep", so it can replace either one but not take it back to unset.
 */
#pragma once

#include "models/play_list_model.h"

#include <QList>
#include <QString>

#include <optional>

/* The bloc hands this to QML as an integer, so the order matters. */
enum class PlayListProcessStatus { INIT, UPDATED, SELECTED };

struct PlayListState {
    PlayListProcessStatus status = PlayListProcessStatus::INIT;
    std::optional<QList<PlayListModel>> playlists;
    std::optional<QString> selectedPlaylistId;

    PlayListState copyWith(PlayListProcessStatus newStatus,
                           std::optional<QList<PlayListModel>> newPlaylists = std::nullopt,
                           std::optional<QString> newSelected = std::nullopt) const {
        PlayListState next = *this;
        next.status = newStatus;
        if (newPlaylists)
            next.playlists = std::move(newPlaylists);
        if (newSelected)
            next.selectedPlaylistId = std::move(newSelected);
        return next;
    }

    /* Compares the status, the whole list and the id. */
    bool operator==(const PlayListState&) const = default;
};
