#pragma once

#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/contents_type.h"
#include "models/episod_model.h"

#include <QString>

#include <memory>

// The item a player plays: a movie (or a series record standing in for one), an episode, or
// a channel (live or one of its past programmes). Exactly one pointer is set.
struct PlayerContent {
    std::shared_ptr<ContentModel> movie;
    std::shared_ptr<EpisodModel> episod;
    std::shared_ptr<ChannelModel> channel;

    QString id() const {
        if (movie)
            return movie->id;
        if (episod)
            return episod->id;
        return channel ? QString(channel->id) : QString();
    }
    QString title() const {
        if (movie)
            return movie->title;
        if (episod)
            return episod->title;
        return channel ? QString(channel->title) : QString();
    }
    bool isEmpty() const { return !movie && !episod && !channel; }
};
