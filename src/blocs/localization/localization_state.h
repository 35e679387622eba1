/*
 * Holds the chosen language and how far the choice has got. copyWith keeps whatever is passed
 * without a value, so SELECT still shows the previous code.
 */
#pragma once

#include <QString>

#include <optional>

enum class LocalizationProcessStatus { INIT, SELECT, SELECTED };

struct LocalizationState {
    LocalizationProcessStatus status = LocalizationProcessStatus::INIT;
    QString selectedCode;

    LocalizationState copyWith(std::optional<LocalizationProcessStatus> newStatus,
                               std::optional<QString> newCode = std::nullopt) const {
        return {newStatus.value_or(status), newCode.value_or(selectedCode)};
    }
    bool operator==(const LocalizationState&) const = default;
};
