#include "cast_movie_list_model.h"

namespace {

using R = CastMovieModel;
const RecordRole<R> kRoles[] = {
    {"recordId", [](const R& r) -> QVariant { return r.id; }},
    {"title", [](const R& r) -> QVariant { return r.title; }, RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return r.icon; }},
    {"overview", [](const R& r) -> QVariant { return r.overview; }},
    {"releaseDate", [](const R& r) -> QVariant { return r.releaseDate; }},
    {"voteAverage", [](const R& r) -> QVariant { return r.voteAverage; }},
};

} // namespace

CastMovieListModel::CastMovieListModel(QObject* parent)
    : RecordList(ContentsType::none, kRoles, parent) {}
