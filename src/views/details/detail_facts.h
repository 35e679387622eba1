#pragma once

#include "models/contents_type.h"
#include "models/json_document.h"

#include <QString>

// What a detail screen shows of the panel's details answer: texts ready to draw.
struct DetailFacts {
    QString synopsis;
    QString year;
    QString runningTime; // "1hr 45min"
    QString languages;   // how many countries, as decimal text
    QString rating;
    QString trailerId;
    QString backdrop;
    QString genre;
    QString codec;

    // Reads the "info" object of `details` (kind movie or series) into `facts`, in the order
    // the screen lists the facts. A value that cannot be read as expected (a running time
    // without ":", a "video" that is not an object) stops the reading and gives false; what
    // was read before it stays in `facts`. An answer without an "info" object reads nothing.
    // `poster` stands in for a missing backdrop.
    static bool read(const JsonDocument& details, ContentsType kind, const QString& poster,
                     DetailFacts& facts);

    // The backdrop address at the size the screens draw it: the first size segment
    // ("/w1280", "/original") becomes "/w780".
    static QString backdropAt780(const QString& address);
};
