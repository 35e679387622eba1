#include "detail_services.h"

#include "views/app_services.h"

DetailServices DetailServices::fromApp() {
    AppServices& app = AppServices::current();
    return {app.content(), app.util(), app.storage()};
}
