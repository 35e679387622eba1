#pragma once

#include <QVariant>

// What a role is to the list besides being shown.
enum class RoleUse {
    Shown,
    // The text the filter searches and the A-Z orders compare (one per record kind).
    Title,
    // A mark changed in place on the shared record (liked, watched, progress): a change
    // announced for the record repaints exactly these roles of its row.
    Mark,
};

// One role of a record kind: its QML name and how a row reads it. A kind's table of these is
// the only place its roles are named; roleNames() and data() both read it.
template <class Record> struct RecordRole {
    const char* name;
    QVariant (*read)(const Record& record);
    RoleUse use = RoleUse::Shown;
};
