#include "detail_services.h"

#include "views/app_services.h"

DetailServices DetailServices::fromApp() {
    return from(AppServices::current());
}

DetailServices DetailServices::from(AppServices& app) {
    return {app.content(), app.util(), app.storage()};
}
