#include "app_globals.h"

#include "app_constants.h"

AppGlobals::AppGlobals()
    : USER_AGENT(AppConstants::USER_AGENT_DEFAULT) {}

AppGlobals& appGlobals() {
    static AppGlobals globals;
    return globals;
}
