/*
 * Gives all callers one instance, built at the first call.
 */
#include "app_globals.h"

AppGlobals& appGlobals() {
    static AppGlobals globals;
    return globals;
}
