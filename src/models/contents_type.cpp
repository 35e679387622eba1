#include "contents_type.h"

namespace contents_type {

QString name(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("movie");
    case ContentsType::episod:
        return QStringLiteral("episod");
    case ContentsType::series:
        return QStringLiteral("series");
    case ContentsType::channel:
        return QStringLiteral("channel");
    case ContentsType::program:
        return QStringLiteral("program");
    // With no default branch, a compiler can warn when a new kind is not handled; none leaves the
    // switch for the return below.
    case ContentsType::none:
        break;
    }
    return QStringLiteral("none");
}

} // namespace contents_type
