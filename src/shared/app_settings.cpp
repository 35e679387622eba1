/*
 * Gives all callers one settings object, built at first use.
 */
#include "app_settings.h"

AppSettings& appSettings() {
    static AppSettings settings;
    return settings;
}
