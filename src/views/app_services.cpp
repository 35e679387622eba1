#include "app_services.h"

#include <QtGlobal>

namespace {
AppServices* g_services = nullptr;
} // namespace

AppServices& AppServices::current() {
    if (!g_services)
        qFatal("view model created before the application's services");
    return *g_services;
}

void AppServices::setCurrent(AppServices* services) {
    g_services = services;
}
