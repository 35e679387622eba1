#pragma once

#include "demo_catalog.h"
#include "http_responder.h"

class PictureMaker;

// Stands in for TMDB's API below /tmdb (movie and TV credits, a person's movie credits) and
// its image service below /tmdb-image, with the demo people. A wrong api_key gets 401 and an
// unknown id 404, with TMDB's own error bodies.
class TmdbStandIn {
public:
    static inline const QString API_KEY = QStringLiteral("velmora-demo-tmdb-key");

    TmdbStandIn(const DemoCatalog& catalog, PictureMaker& pictures);

    // `segments` are the path's segments after "tmdb" (API) or "tmdb-image" (images).
    void handleApi(const QStringList& segments, const HttpRequest& request,
                   const HttpResponder& responder);
    void handleImage(const QStringList& segments, const HttpResponder& responder);

private:
    QByteArray movieCredits(const QString& tmdbId) const;
    QByteArray tvCredits(const QString& tmdbId) const;
    QByteArray personMovieCredits(const QString& personId) const;

    const DemoCatalog& m_catalog;
    PictureMaker& m_pictures;
};
