#include "detail_services.h"

#include "views/app_services.h"

// Binds references to the application's repositories; the struct owns neither of them.
DetailServices DetailServices::fromApp() {
    return {AppServices::current().content(), AppServices::current().util()};
}
